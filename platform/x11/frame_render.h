// Frames on the window: one canvas and one frame surface at the display scale, kept
// until the scale changes, and the last frame shown, so that a new frame redraws and
// puts only the part that changed.
#pragma once
#include <cairo.h>

#include <memory>

#include "platform/cairo/cairo_canvas.h"
#include "ui/draw_list.h"

struct AppContext;
struct X11Window;

struct FrameRenderer {
    explicit FrameRenderer(double scale = 1);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // A new canvas and surface at the scale; the next frame is drawn whole.
    void SetScale(double scale);

    std::unique_ptr<CairoCanvas> canvas;
    cairo_surface_t* surface = nullptr;
    DrawList shown;           // what the window shows now
    bool hasShown = false;    // false until the first frame, and after the window lost its picture
};

// Builds the context's frame, redraws what differs from the frame shown and puts that part
// on the window; with nothing shown yet, the whole frame.
void RenderAndShow(X11Window& x11, const AppContext& context);
