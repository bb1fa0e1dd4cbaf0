// The widget's services on X11: what both Linux windows share (PosixHost), and the
// frames, the cursor, the pointer grab, the window move, the end and the start place
// through the one X11Window record; and the screen's width, for the start place.
#pragma once
#include <string>

#include "platform/posix/posix_host.h"
#include "platform/x11/x11_window.h"

class X11Host final : public PosixHost {
public:
    X11Host(X11Window& x11, std::string settingsPath) : PosixHost(x11.timers, std::move(settingsPath)), x11(x11) {}

    void RequestFrame() override;
    void RequestClockFrame() override;
    void SetHandCursor() override;
    void CapturePointer() override;
    void ReleasePointer() override;
    void BeginWindowMove() override;
    [[noreturn]] void ExitNow(int code) override;
    int32_t ScreenWidth();  // of the primary screen, in pixels
    Point MoveToStartPlace() override;

private:
    X11Window& x11;
};
