// The widget's services on Wayland: what both Linux windows share (PosixHost), and the
// frames, the cursor, the move by margins, the end and the start place through the one
// WaylandWindow record.
#pragma once
#include <string>

#include "platform/posix/posix_host.h"
#include "platform/wayland/wayland_window.h"

class WaylandHost final : public PosixHost {
public:
    WaylandHost(WaylandWindow& wayland, std::string settingsPath)
        : PosixHost(wayland.timers, std::move(settingsPath)), wayland(wayland) {}

    void RequestFrame() override;
    void RequestClockFrame() override;
    void SetHandCursor() override;
    // The compositor keeps the pointer's events on the surface from a press to its
    // release by itself; there is nothing to take or give back.
    void CapturePointer() override {}
    void ReleasePointer() override {}
    void BeginWindowMove() override;
    [[noreturn]] void ExitNow(int code) override;
    Point MoveToStartPlace() override;

private:
    WaylandWindow& wayland;
};
