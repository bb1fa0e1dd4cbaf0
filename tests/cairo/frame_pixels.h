// Frames rendered headless on the real Cairo backend, read back as pixels.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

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
