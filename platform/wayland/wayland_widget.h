// The widget as a layer surface on a Wayland compositor.
#pragma once
#include "platform/wayland/wayland_status.h"
#include "platform/wayland/wayland_window.h"

// Connects to $WAYLAND_DISPLAY and looks at what the compositor offers. The connection
// stays in `wayland` for RunWaylandWidget; CloseWayland ends it otherwise.
WaylandStatus ProbeWayland(WaylandWindow& wayland);

// Runs the widget on the probed connection until the surface is closed; the process's
// exit status: 0, or 1 when the compositor refused the surface or the connection
// failed (said in one line on stderr). A second copy in the session ends at once with 0.
// The remembered settings are restored (with `reset`, the defaults, written at once)
// and saved as on X11; with `remindNow` the next due reminder is shown once the surface
// is up. The output's scale decides how sharp it is drawn: the surface
// keeps its logical size, so a scale the user chose does not apply here.
int RunWaylandWidget(WaylandWindow& wayland, bool reset, bool remindNow);
