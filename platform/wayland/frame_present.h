// Frames on the surface: one canvas and one frame surface for the surface's life, where
// a new frame redraws only what differs from the last one; each frame is then copied into
// a shared-memory buffer that the compositor does not hold, where that buffer is behind,
// and handed over with the input region made from the opaque area.
#pragma once
#include <cairo.h>

#include "platform/cairo/cairo_canvas.h"
#include "platform/posix/opaque_area.h"
#include "ui/draw_list.h"

struct AppContext;
struct WaylandWindow;

struct WaylandFrames {
    WaylandFrames();
    ~WaylandFrames();
    WaylandFrames(const WaylandFrames&) = delete;
    WaylandFrames& operator=(const WaylandFrames&) = delete;

    CairoCanvas canvas;
    cairo_surface_t* surface;   // the frame last built
    DrawList shown;
    bool hasShown = false;      // false until the first frame
    OpaqueArea opaqueArea;      // of the frame last built
    bool inputRegionSet = false;
};

// Builds the context's frame and commits it; while the compositor holds both buffers
// the frame waits (repaintPending stays set) until one is released.
void RenderAndPresent(WaylandWindow& wayland, const AppContext& context);
