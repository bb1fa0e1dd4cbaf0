// One frame from the portable renderer into a free shared-memory buffer, handed to
// the compositor with the input region made from its opaque area.
#pragma once

struct AppContext;
struct WaylandWindow;

// Draws and commits a frame; while the compositor holds both buffers the frame waits
// (repaintPending stays set) until one is released.
void RenderAndPresent(WaylandWindow& wayland, AppContext& context);
