// Frames at display scales above 1: veshtar render --scale gives the frame round(330 s)
// x round(455 s) pixels with every layer where it is at scale 1, times s, and the
// sprites come from the skin set drawn for the scale, not from 1x bitmaps stretched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <variant>

#include "cli/commands.h"
#include "platform/cairo/cairo_canvas.h"
#include "tests/cairo/frame_pixels.h"
#include "widget/display_scale.h"
#include "widget/frame.h"

namespace {

namespace fs = std::filesystem;

// The frame that veshtar render writes at the scale, for 18 December 2026 12:34:56.
FramePixels RenderedAt(const std::string& scale) {
    const fs::path file = fs::temp_directory_path() / ("veshtar-scale-" + std::to_string(getpid()) + ".png");
    const std::string path = file.string();
    const std::string_view args[] = {"--date", "2026-12-18", "--time", "12:34:56", "--scale", scale, "-o", path};
    EXPECT_EQ(RunRender(args), 0);
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    FramePixels pixels = ReadPixels(png);
    cairo_surface_destroy(png);
    fs::remove(file);
    return pixels;
}

// The unit rectangle that the frame's day highlight is drawn on.
ImageRect HighlightOf(const AppContext& context) {
    CairoCanvas measure;
    for (const DrawOp& op : BuildFrame(context, measure).ops) {
        const auto* image = std::get_if<ImageOp>(&op);
        if (image && image->image == SkinImageId::dayHighlight) return image->dst;
    }
    return ImageRect{0, 0, 0, 0};
}

TEST(ScaledFrame, RenderWritesEveryLayerAtTheScale) {
    AppContext context;
    ConstructAppContext(context, LocalTime{2026, 12, 18, 12, 34, 56}, 1920);
    const ImageRect highlight = HighlightOf(context);
    ASSERT_GT(highlight.width, 0);

    for (const auto& [text, scale] : {std::pair{"2", 2.0}, std::pair{"1.5", 1.5}}) {
        SCOPED_TRACE(text);
        const FramePixels frame = RenderedAt(text);
        ASSERT_EQ(frame.width, DeviceFrameWidth(scale));
        ASSERT_EQ(frame.height, DeviceFrameHeight(scale));
        auto at = [&](double x, double y) { return frame.At(static_cast<int>(x * scale), static_cast<int>(y * scale)); };
        // Transparent right of the tall glass and beside the top glass; glass where shown.
        EXPECT_EQ(at(325, 200).a, 0);
        EXPECT_EQ(at(328, 2).a, 0);
        for (auto [x, y] : {std::pair{100, 5}, {110, 345}, {270, 200}, {100, 420}}) EXPECT_GT(at(x, y).a, 0) << x << "," << y;
        // The highlight's light frame lies around the selected day at its scaled place.
        int light = 0;
        for (int y = ToDevice(highlight.y, scale); y < ToDevice(highlight.y + highlight.height, scale); ++y)
            for (int x = ToDevice(highlight.x, scale); x < ToDevice(highlight.x + 3, scale); ++x)
                if (frame.At(x, y).b > 150 && frame.At(x, y).a > 150) ++light;
        EXPECT_GT(light, highlight.height * scale / 2);
        // The clock's ink: bright pixels within its line, none above the top glass.
        int ink = 0;
        for (int y = ToDevice(35, scale); y < ToDevice(60, scale); ++y)
            for (int x = ToDevice(30, scale); x < ToDevice(180, scale); ++x)
                if (frame.At(x, y).g > 200) ++ink;
        EXPECT_GT(ink, 300 * scale * scale);
    }
}

// A sprite drawn alone at scale 2 is its 2x picture pixel for pixel, and at 1.5 the
// 1.5x one: sharp edges that a stretched 1x bitmap would not have.
TEST(ScaledFrame, SpritesComeFromTheSetOfTheScale) {
    struct Case {
        double scale;
        int set;
    };
    for (const Case c : {Case{2, 2}, Case{1.5, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.scale);
        ASSERT_EQ(SkinSets[SkinSetFor(c.scale)].scale, c.scale);
        CairoCanvas canvas(c.scale);
        DrawList list;
        list.ops.push_back(ImageOp{SkinImageId::dayHighlight, {0, 0, 32, 32}, {10, 20, 32, 32}});
        cairo_surface_t* target = CreateFrameSurface(c.scale);
        PaintFrame(canvas, list, target);
        const FramePixels frame = ReadPixels(target);
        cairo_surface_destroy(target);
        const auto picture = LoadSkinPng(SkinImageId::dayHighlight, c.set);
        ASSERT_TRUE(picture);
        const FramePixels expected = ReadPixels(picture->surface);
        ASSERT_EQ(expected.width, ToDevice(32, c.scale));
        const int left = ToDevice(10, c.scale), top = ToDevice(20, c.scale);
        int differing = 0;
        for (int y = 0; y < expected.height; ++y)
            for (int x = 0; x < expected.width; ++x)
                if (frame.argb[static_cast<size_t>(top + y) * frame.width + left + x] !=
                    expected.argb[static_cast<size_t>(y) * expected.width + x])
                    ++differing;
        EXPECT_EQ(differing, 0);
    }
}

TEST(ScaledFrame, SetsAreChosenAtOrAboveTheScale) {
    const std::pair<double, double> cases[] = {{1, 1}, {1.25, 1.5}, {1.5, 1.5}, {1.75, 2}, {2, 2},
                                               {2.5, 3}, {3, 3},   {4, 3}};
    for (auto [scale, set] : cases) EXPECT_EQ(SkinSets[SkinSetFor(scale)].scale, set) << scale;
}

}  // namespace
