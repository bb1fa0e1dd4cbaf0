// Frames rendered headless on the real Cairo backend, read back as pixels.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/cairo/kept_frame.h"
#include "platform/cairo/text_runs.h"
#include "widget/app_context.h"
#include "widget/draw_list.h"
#include "widget/geometry.h"

struct Pixel {
    uint8_t a, r, g, b;  // premultiplied, as on the frame surface
};

struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // row by row, 0xAARRGGBB premultiplied

    Pixel At(int x, int y) const {
        uint32_t v = argb[static_cast<size_t>(y) * width + x];
        return Pixel{uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    }
    bool operator==(const FramePixels&) const = default;
};

// The pixels of an image surface.
FramePixels ReadPixels(cairo_surface_t* surface);

// One frame of the widget on 18 December 2026 at 12:34:56 with every panel shown,
// after `adjust` has changed the context and `edit` the frame's draw list.
FramePixels RenderWidget(const std::function<void(AppContext&)>& adjust = {},
                         const std::function<void(DrawList&)>& edit = {});

// Texts are drawn from their characters' pictures again when it goes, whatever the test
// switched them to (ComposeTextsOfCharacters).
struct ComposedAgain {
    ~ComposedAgain() { ComposeTextsOfCharacters(true); }
};

// A kept frame at a scale, redrawn as a window redraws it and held each time against the
// whole frame of its context.
class RedrawnFrame {
public:
    RedrawnFrame(double scale, LocalTime time);
    ~RedrawnFrame();
    RedrawnFrame(const RedrawnFrame&) = delete;
    RedrawnFrame& operator=(const RedrawnFrame&) = delete;

    // Redraws the kept frame for the context (clockOnly: as a tick that changed only the
    // clock) and expects it to hold the whole frame pixel for pixel, with no pixel changed
    // outside the parts a window puts. The damage.
    Rect Redraw(bool clockOnly = false);

    AppContext context;
    KeptFrame kept;

private:
    cairo_surface_t* whole_;
};
