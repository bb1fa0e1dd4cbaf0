// Frames on the window: one canvas and one frame surface for the window's life, and
// the last frame shown, so that a new frame redraws and puts only the part that changed.
#pragma once
#include <cairo.h>

#include "platform/cairo/cairo_canvas.h"
#include "ui/draw_list.h"

struct AppContext;
struct X11Window;

struct FrameRenderer {
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    CairoCanvas canvas;
    cairo_surface_t* surface;
    DrawList shown;           // what the window shows now
    bool hasShown = false;    // false until the first frame, and after the window lost its picture
};

// Builds the context's frame, redraws what differs from the frame shown and puts that part
// on the window; with nothing shown yet, the whole frame.
void RenderAndShow(X11Window& x11, const AppContext& context);
