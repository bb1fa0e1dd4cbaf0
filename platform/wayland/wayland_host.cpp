#include "platform/wayland/wayland_host.h"

#include <unistd.h>

#include "platform/wayland/pointer_input.h"

void WaylandHost::RequestFrame() {
    wayland.repaintPending = true;  // served once, before the loop waits again
    wayland.clockOnly = false;
}

void WaylandHost::RequestClockFrame() {
    if (!wayland.repaintPending) wayland.clockOnly = true;
    wayland.repaintPending = true;
}

void WaylandHost::SetHandCursor() {
    ShowHandCursor(wayland);
}

void WaylandHost::BeginWindowMove() {
    BeginMove(wayland);
}

void WaylandHost::ExitNow(int code) {
    wl_display_flush(wayland.display);
    _exit(code);  // no teardown: the compositor frees the surface with the connection
}

Point WaylandHost::MoveToStartPlace() {
    SetLayerMargins(wayland, LayerMargins{});
    wl_surface_commit(wayland.surface);
    return PlaceOfMargins(wayland.margins, ScreenWidth(wayland));
}
