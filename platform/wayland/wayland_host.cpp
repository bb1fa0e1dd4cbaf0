#include "platform/wayland/wayland_host.h"

#include <unistd.h>

#include <cstdio>

#include "platform/launch/autostart.h"
#include "platform/posix/local_clock.h"
#include "platform/posix/open_link.h"
#include "platform/wayland/pointer_input.h"

void WaylandHost::RequestFrame() {
    wayland.repaintPending = true;  // served once, before the loop waits again
}

void WaylandHost::SetHandCursor() {
    ShowHandCursor(wayland);
}

void WaylandHost::StartRepeatTimer() {
    StartRepeat(wayland.timers);
}

void WaylandHost::StopRepeatTimer() {
    StopRepeat(wayland.timers);
}

void WaylandHost::StartTooltipTimer() {
    StartTooltip(wayland.timers);
}

void WaylandHost::StopTooltipTimer() {
    StopTooltip(wayland.timers);
}

void WaylandHost::StartMenuTimer() {
    StartMenuClose(wayland.timers);
}

void WaylandHost::StopMenuTimer() {
    StopMenuClose(wayland.timers);
}

void WaylandHost::OpenAddress(std::u16string_view address) {
    OpenLink(address);
}

void WaylandHost::BeginWindowMove() {
    BeginMove(wayland);
}

void WaylandHost::ExitNow(int code) {
    wl_display_flush(wayland.display);
    _exit(code);  // no teardown: the compositor frees the surface with the connection
}

LocalTime WaylandHost::Now() {
    return ReadLocalClock();
}

Point WaylandHost::MoveToStartPlace() {
    SetLayerMargins(wayland, LayerMargins{});
    wl_surface_commit(wayland.surface);
    return PlaceOfMargins(wayland.margins, ScreenWidth(wayland));
}

bool WaylandHost::StartsAtLogin() {
    return AutostartEnabled();
}

void WaylandHost::SetStartAtLogin(bool on) {
    const std::string failure = on ? EnableAutostart() : DisableAutostart();
    if (!failure.empty()) std::fprintf(stderr, "veshtar-widget: %s\n", failure.c_str());
}
