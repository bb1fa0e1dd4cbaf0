// Frames on the surface: the kept frame at the surface's scale, redrawn where it
// differs from the last one; each frame is then copied into a shared-memory buffer
// that the compositor does not hold, where that buffer is behind, and handed over with
// the input region made from the opaque area.
#pragma once
#include "platform/cairo/kept_frame.h"
#include "platform/posix/opaque_area.h"

struct AppContext;
struct WaylandWindow;

struct WaylandFrames {
    explicit WaylandFrames(double scale = 1) : kept(scale) {}

    // A new canvas and frame surface at the scale; the next frame is drawn whole.
    void SetScale(double scale);

    KeptFrame kept;             // the frame last built, in device pixels
    OpaqueArea opaqueArea;      // of that frame, in device pixels
    bool inputRegionSet = false;
};

// Buffer pixels per surface unit, the scale of the frames' canvas: the compositor's
// preferred scale for the surface where it offers fractional scaling (the buffer shown
// through the viewport at 330 x 455), else the integer scale of the output the surface
// is on.
double SurfaceScale(const WaylandWindow& wayland);

// Draws the surface at `scale` device pixels per unit from now on (kept from 1 to 4):
// buffers and frame of round(330 s) x round(455 s) pixels, shown at 330 x 455 through
// the viewport where there is one, else by the surface's integer buffer scale (a
// fractional scale is then taken to 1). False if the buffers cannot be had.
bool SetSurfaceScale(WaylandWindow& wayland, double scale);

// Builds the context's frame and commits it; while the compositor holds both buffers
// the frame waits (repaintPending stays set) until one is released.
void RenderAndPresent(WaylandWindow& wayland, const AppContext& context);
