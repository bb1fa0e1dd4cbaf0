// The widget's services on Wayland: repaints, timers, cursor, browser, the move by
// margins, clock and output width, all through the one WaylandWindow record.
#pragma once
#include "platform/wayland/wayland_window.h"
#include "ui/host.h"

class WaylandHost final : public Host {
public:
    WaylandHost(WaylandWindow& wayland, const AppContext& context) : wayland(wayland), context(context) {}

    void Invalidate(Rect area) override;
    void RenderNow() override;
    void SetHandCursor() override;
    void StartRepeatTimer() override;
    void StopRepeatTimer() override;
    void StartTooltipTimer() override;
    void StopTooltipTimer() override;
    // The compositor keeps the pointer's events on the surface from a press to its
    // release by itself; there is nothing to take or give back.
    void CapturePointer() override {}
    void ReleasePointer() override {}
    void OpenAddress(std::u16string_view address) override;
    void BeginWindowMove() override;
    [[noreturn]] void ExitNow(int code) override;
    LocalTime Now() override;
    int32_t ScreenWidth() override;
    // The layer surface does not remember its settings yet: nothing is written.
    void SaveSettings(std::string_view) override {}

private:
    WaylandWindow& wayland;
    const AppContext& context;
};
