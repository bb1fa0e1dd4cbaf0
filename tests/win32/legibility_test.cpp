// Every text of the widget's frames reads over black, white, #3a6ea5, #808080 and a
// busy desktop, drawn by the Windows canvas (GDI+) at scales 1 and 2: the measure and
// the frames of the Linux canvas's suite (tests/legibility).
#include <gtest/gtest.h>

#include "platform/win32/gdiplus_canvas.h"
#include "platform/win32/png_resource.h"
#include "widget/frame_damage.h"
#include "tests/legibility/legibility_frames.h"

namespace {

TEST(Legibility, EveryTextOfTheFramesReachesItsMark) {
    for (double scale : {1.0, 2.0}) {
        const SkinPictures pictures = LoadSkinPictures(GetModuleHandleW(nullptr), SkinSetFor(scale));
        GdiplusCanvas canvas(pictures, scale);
        ExpectLegibleFrames(canvas, scale, /*withHolidayMarks=*/true, [&](const DrawList& list) {
            canvas.Paint(list, WholeFrame);
            const FrameSurface& surface = canvas.Surface();
            return FrameImage{surface.width, surface.height,
                              std::vector<uint32_t>(surface.pixels, surface.pixels + surface.width * surface.height)};
        });
    }
}

TEST(Legibility, TheConsequencesEndAtOneEdge) {
    const SkinPictures pictures = LoadSkinPictures(GetModuleHandleW(nullptr));
    GdiplusCanvas canvas(pictures);
    ExpectConsequencesEndAtOneEdge(canvas, [&](const DrawList& list) {
        canvas.Paint(list, WholeFrame);
        const FrameSurface& surface = canvas.Surface();
        return FrameImage{surface.width, surface.height,
                          std::vector<uint32_t>(surface.pixels, surface.pixels + surface.width * surface.height)};
    });
}

TEST(Legibility, TheHolidayMarksClearTheDayNumbers) {
    for (double scale : {1.0, 2.0}) {
        const SkinPictures pictures = LoadSkinPictures(GetModuleHandleW(nullptr), SkinSetFor(scale));
        GdiplusCanvas canvas(pictures, scale);
        ExpectHolidayMarksClearTheNumbers(canvas, [&](const DrawList& list) {
            canvas.Paint(list, WholeFrame);
            const FrameSurface& surface = canvas.Surface();
            return FrameImage{surface.width, surface.height,
                              std::vector<uint32_t>(surface.pixels, surface.pixels + surface.width * surface.height)};
        });
    }
}

}  // namespace
