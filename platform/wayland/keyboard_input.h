// The seat's keyboard: the compositor's keymap read with libxkbcommon, and the widget's
// keys onto the portable handler. Keys come only while the layer surface has the
// keyboard focus, which it asks for on demand (layer-shell version 4): the compositor
// gives it with a click on the surface.
#pragma once

struct WaylandWindow;

// Takes the seat's keyboard when it has one, gives it back when it has none.
void FollowKeyboard(WaylandWindow& wayland, bool seatHasKeyboard);
void ReleaseKeyboard(WaylandWindow& wayland);
