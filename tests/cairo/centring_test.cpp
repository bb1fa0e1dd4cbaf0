// Centred texts on the real fonts: the link captions land centred between the link
// arrows whatever their letters, and the lunar line's month text on x 105. (With a
// font whose Chinese characters are a cell wide, as 黑体's are, Chinese texts stay
// where counting their characters put them: the widget suite checks that.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/cairo/cairo_canvas.h"
#include "tests/cairo/frame_pixels.h"
#include "widget/frame.h"

namespace {

CairoCanvas& SharedCanvas() {
    static CairoCanvas canvas;
    return canvas;
}

// The text ops of the context's frame at that height.
std::vector<TextOp> TextsAt(const AppContext& context, float y) {
    std::vector<TextOp> texts;
    for (const DrawOp& op : BuildFrame(context, SharedCanvas()).ops) {
        if (const auto* text = std::get_if<TextOp>(&op); text && text->y == y) texts.push_back(*text);
    }
    return texts;
}

// The middle of the columns that the text's top copy covers: drawn alone in white and
// in black, the two differ only there.
double InkCentre(TextOp text) {
    auto draw = [&](Argb colour) {
        text.colour = colour;
        cairo_surface_t* surface = CreateFrameSurface();
        PaintFrame(SharedCanvas(), DrawList{{text}}, surface);
        FramePixels pixels = ReadPixels(surface);
        cairo_surface_destroy(surface);
        return pixels;
    };
    const FramePixels white = draw(0xFFFFFFFF), black = draw(0xFF000000);
    int left = FrameWidth, right = -1;
    for (int y = 0; y < FrameHeight; ++y) {
        for (int x = 0; x < FrameWidth; ++x) {
            if (white.At(x, y).r - black.At(x, y).r > 64) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return (left + right + 1) / 2.0;
}

TEST(Centring, EveryLinkCaptionSitsInTheMiddleOfItsStrip) {
    AppContext context;
    ConstructAppContext(context, LocalTime{2026, 12, 18, 12, 34, 56}, 1920);
    double lowest = FrameWidth, highest = 0;
    for (int32_t index = 0; index < static_cast<int32_t>(context.links.size()); ++index) {
        context.linkIndex = index;
        const std::vector<TextOp> caption = TextsAt(context, 84);
        ASSERT_EQ(caption.size(), 1u);
        const TextOp& text = caption[0];
        const double centre = InkCentre(text);
        lowest = std::min(lowest, centre);
        highest = std::max(highest, centre);
    }
    // Side bearings differ from glyph to glyph, so the ink centres agree within a few
    // pixels, about the strip's middle, 107 (counting characters put "Veshtar" 20
    // pixels left of it).
    EXPECT_LE(highest - lowest, 3.0);
    EXPECT_NEAR((lowest + highest) / 2, 107, 3.0);
}

TEST(Centring, TheLunarMonthSitsOnItsMiddleWithTheYearAndDayBeside) {
    // Month texts of three, four and five characters: 正月大 (19 February 1901),
    // 十一月大 (1 January 1901) and 闰十一月大 (a leap eleventh month, 22 December 2033).
    struct Case {
        uint16_t year, month, day;
        size_t n;
    };
    for (Case c : {Case{1901, 2, 19, 3}, Case{1901, 1, 1, 4}, Case{2033, 12, 22, 5}}) {
        AppContext context;
        ConstructAppContext(context, LocalTime{c.year, c.month, c.day, 12, 0, 0}, 1920);
        const std::vector<TextOp> line = TextsAt(context, 65);  // month, year, day
        ASSERT_EQ(line.size(), 3u);
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(line[0].text.size(), c.n);
        EXPECT_NEAR(InkCentre(line[0]), 105, 3.0);
        const float monthEnd = line[0].x + SharedCanvas().TextAdvance(line[0].style, line[0].text);
        const float yearEnd = line[1].x + SharedCanvas().TextAdvance(line[1].style, line[1].text);
        EXPECT_NEAR(line[0].x - yearEnd, 14, 1.0);
        EXPECT_NEAR(line[2].x - monthEnd, 15, 1.0);
    }
}

}  // namespace
