// The one loop: waits on the Wayland connection and the signal pipe with the two
// timers as deadlines, and hands each event to its handler. Returns when the surface
// is closed or a quit signal came: true, or false when the connection failed.
#pragma once

struct AppContext;
struct WaylandWindow;

bool RunWaylandLoop(WaylandWindow& wayland, AppContext& context);
