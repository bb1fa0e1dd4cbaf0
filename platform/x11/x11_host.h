// The widget's services on X11: repaints, timers, cursor, pointer grab, browser,
// window move, clock and screen, all through the one X11Window record.
#pragma once
#include "platform/x11/x11_window.h"
#include "ui/host.h"

class X11Host final : public Host {
public:
    X11Host(X11Window& x11, const AppContext& context) : x11(x11), context(context) {}

    void Invalidate(Rect area) override;
    void RenderNow() override;
    void SetHandCursor() override;
    void StartRepeatTimer() override;
    void StopRepeatTimer() override;
    void CapturePointer() override;
    void ReleasePointer() override;
    void OpenAddress(std::u16string_view address) override;
    void BeginWindowMove() override;
    [[noreturn]] void ExitNow(int code) override;
    LocalTime Now() override;
    int32_t ScreenWidth() override;

private:
    X11Window& x11;
    const AppContext& context;
};
