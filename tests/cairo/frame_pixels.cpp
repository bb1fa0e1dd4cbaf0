#include "tests/cairo/frame_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/cairo/cairo_canvas.h"
#include "widget/display_scale.h"
#include "widget/frame.h"

FramePixels ReadPixels(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    FramePixels pixels;
    pixels.width = cairo_image_surface_get_width(surface);
    pixels.height = cairo_image_surface_get_height(surface);
    pixels.argb.resize(static_cast<size_t>(pixels.width) * pixels.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < pixels.height; ++y) {
        std::memcpy(&pixels.argb[static_cast<size_t>(y) * pixels.width], data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(pixels.width) * 4);
    }
    return pixels;
}

FramePixels RenderWidget(const std::function<void(AppContext&)>& adjust,
                         const std::function<void(DrawList&)>& edit) {
    static CairoCanvas canvas;
    AppContext context;
    ConstructAppContext(context, LocalTime{2026, 12, 18, 12, 34, 56}, 1920);
    if (adjust) adjust(context);
    DrawList list = BuildFrame(context, canvas);
    if (edit) edit(list);
    cairo_surface_t* frame = CreateFrameSurface();
    PaintFrame(canvas, list, frame);
    FramePixels pixels = ReadPixels(frame);
    cairo_surface_destroy(frame);
    return pixels;
}

namespace {

// The window puts only the parts of a redraw: each pixel that changed must lie in one.
void ExpectChangesWithinParts(const FramePixels& before, const FramePixels& after, const KeptFrame& kept) {
    int outside = 0;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            const size_t i = static_cast<size_t>(y) * after.width + x;
            if (before.argb[i] == after.argb[i]) continue;
            const bool put = std::ranges::any_of(kept.parts, [&](const Rect& part) {
                return PointInRect(ToDevice(part, kept.canvas->Scale()), Point{x, y});
            });
            if (!put) ++outside;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels changed outside the parts put";
}

}  // namespace

RedrawnFrame::RedrawnFrame(double scale, LocalTime time) : kept(scale), whole_(CreateFrameSurface(scale)) {
    ConstructAppContext(context, time, 1920);
}

RedrawnFrame::~RedrawnFrame() { cairo_surface_destroy(whole_); }

Rect RedrawnFrame::Redraw(bool clockOnly) {
    const FramePixels before = ReadPixels(kept.surface);
    const Rect damage = kept.Redraw(context, clockOnly);
    const FramePixels after = ReadPixels(kept.surface);
    ExpectChangesWithinParts(before, after, kept);
    PaintFrame(*kept.canvas, BuildFrame(context, *kept.canvas), whole_);
    EXPECT_EQ(after, ReadPixels(whole_));
    return damage;
}
