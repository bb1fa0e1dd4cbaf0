// The pointer: its events onto the portable handlers, the arrow and the hand cursor,
// and moving the surface with it by its margins.
#pragma once

struct WaylandWindow;

// Takes the seat's pointer when it has one; the seat's events follow.
void ListenToSeat(WaylandWindow& wayland);
void ReleasePointer(WaylandWindow& wayland);

// The arrow and the hand from the cursor theme ($XCURSOR_THEME, $XCURSOR_SIZE), at the
// surface's scale; FollowCursorScale loads them again after that scale changed.
void LoadCursors(WaylandWindow& wayland);
void FollowCursorScale(WaylandWindow& wayland);
void FreeCursors(WaylandWindow& wayland);

// The arrow unless the hand was asked for since the last pointer move.
void ShowHandCursor(WaylandWindow& wayland);

// Starts moving the surface with the pointer from where it was pressed, until the
// release.
void BeginMove(WaylandWindow& wayland);
