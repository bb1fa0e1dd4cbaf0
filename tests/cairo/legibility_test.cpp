// Every text of the widget's frames reads over black, white, #3a6ea5, #808080 and a
// busy desktop, drawn by the Linux canvas at scales 1 and 2: 4.5:1 under 18 pixels,
// 3:1 from 18 up, its core colour against the worst patch around it.
#include <gtest/gtest.h>

#include "platform/cairo/cairo_canvas.h"
#include "tests/cairo/frame_pixels.h"
#include "tests/legibility/legibility_frames.h"

namespace {

TEST(Legibility, EveryTextOfTheFramesReachesItsMark) {
    for (double scale : {1.0, 2.0}) {
        CairoCanvas canvas(scale);
        ExpectLegibleFrames(canvas, scale, /*withHolidayMarks=*/true, [&](const DrawList& list) {
            cairo_surface_t* surface = CreateFrameSurface(scale);
            PaintFrame(canvas, list, surface);
            FramePixels pixels = ReadPixels(surface);
            cairo_surface_destroy(surface);
            return FrameImage{pixels.width, pixels.height, std::move(pixels.argb)};
        });
    }
}

TEST(Legibility, TheConsequencesEndAtOneEdge) {
    CairoCanvas canvas;
    ExpectConsequencesEndAtOneEdge(canvas, [&](const DrawList& list) {
        cairo_surface_t* surface = CreateFrameSurface();
        PaintFrame(canvas, list, surface);
        FramePixels pixels = ReadPixels(surface);
        cairo_surface_destroy(surface);
        return FrameImage{pixels.width, pixels.height, std::move(pixels.argb)};
    });
}

TEST(Legibility, TheHolidayMarksClearTheDayNumbers) {
    for (double scale : {1.0, 2.0}) {
        CairoCanvas canvas(scale);
        ExpectHolidayMarksClearTheNumbers(canvas, [&](const DrawList& list) {
            cairo_surface_t* surface = CreateFrameSurface(scale);
            PaintFrame(canvas, list, surface);
            FramePixels pixels = ReadPixels(surface);
            cairo_surface_destroy(surface);
            return FrameImage{pixels.width, pixels.height, std::move(pixels.argb)};
        });
    }
}

}  // namespace
