// A window's frames on Cairo: one canvas and one frame surface at the display scale,
// kept until the scale changes, and the frame on it, so that a new frame redraws only
// the part that differs.
#pragma once
#include <cairo.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/clock_cells.h"
#include "widget/frame_keeper.h"
#include "widget/geometry.h"

struct AppContext;

struct KeptFrame {
    explicit KeptFrame(double scale = 1);
    ~KeptFrame();
    KeptFrame(const KeptFrame&) = delete;
    KeptFrame& operator=(const KeptFrame&) = delete;

    // A new canvas and surface at the scale; the next frame is drawn whole.
    void SetScale(double scale);
    // The window lost the surface's picture: the next frame is drawn whole.
    void LosePicture() { keeper.LosePicture(); }

    // Builds the context's frame and redraws on the surface what differs from the frame
    // drawn last, or all of it while none is shown, part by part. The part redrawn (the
    // box around `parts`), in units; empty when nothing changed or the surface cannot
    // be drawn on. `clockOnly`: the frame was asked for by a tick that changed only the
    // clock, whose new text goes into the frame drawn last (FrameKeeper::TickClock).
    Rect Redraw(const AppContext& context, bool clockOnly = false);
    std::vector<Rect> parts;  // redrawn by the last Redraw, apart from one another, in units

    std::unique_ptr<CairoCanvas> canvas;
    cairo_surface_t* surface = nullptr;  // in device pixels
    FrameKeeper keeper;                  // the frame on the surface

private:
    // What lies under the clock in the frame kept: the ops the clock's text covers, drawn
    // once around it, so that a clock frame copies them back and lays only the new text.
    // Where a later op lies over the clock (the menu, a tooltip), there is none.
    struct Underlay {
        cairo_surface_t* surface = nullptr;  // the size of the frame's; only `area` drawn
        Rect area{0, 0, 0, 0};               // in units; empty: none for this frame
        bool made = false;                   // for the frame kept
    };
    void MakeUnderlay();
    bool LayClockOnUnderlay(Rect damage);
    // The context's clock copied from the clock's cells into the frame kept, the damage in
    // units; none, and nothing done, where the cells cannot give it.
    std::optional<Rect> TickFromCells(const AppContext& context);
    Underlay underlay_;
    ClockCells cells_;  // over the underlay, while there is one
};
