// A window's frames on Cairo: one canvas and one frame surface at the display scale,
// kept until the scale changes, and the frame last drawn, so that a new frame redraws
// only the part that differs.
#pragma once
#include <cairo.h>

#include <memory>

#include "platform/cairo/cairo_canvas.h"
#include "widget/draw_list.h"
#include "widget/geometry.h"

struct AppContext;

struct KeptFrame {
    explicit KeptFrame(double scale = 1);
    ~KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    // A new canvas and surface at the scale; the next frame is drawn whole.
    void SetScale(double scale);

    // Builds the context's frame and redraws on the surface what differs from the frame
    // drawn last, or all of it while none is shown. The part redrawn, in units; empty
    // when nothing changed or the surface cannot be drawn on.
    Rect Redraw(const AppContext& context);

    std::unique_ptr<CairoCanvas> canvas;
    cairo_surface_t* surface = nullptr;  // in device pixels
    DrawList shown;                      // the frame drawn last
    bool hasShown = false;               // false until the first frame, and after the window lost its picture
};
