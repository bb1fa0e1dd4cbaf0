#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "widget/frame_damage.h"
#include "widget/timers.h"
#include "tests/widget/widget_fixture.h"
#include "widget/input/input.h"

namespace {

class FrameDamageTest : public WidgetTest {
protected:
    RecordingCanvas measure;
};

TEST_F(FrameDamageTest, NothingForAnUnchangedState) {
    EXPECT_TRUE(IsEmpty(DamageOf([] {})));
}

TEST_F(FrameDamageTest, AClockTickDamagesTheClockAlone) {
    host.now.second = 31;
    const Rect damage = DamageOf([&] { OnClockTick(context, host); });
    ASSERT_FALSE(IsEmpty(damage));
    // The clock's text at (22, 30) in the 35-pixel style, nothing of the date line above
    // it or of the lunar line below.
    EXPECT_TRUE(Holds(damage, measure.TextBounds(TextOp{TextStyle::bold35, u"10:20:31", 0xFFA8E8F8, 22, 30})));
    EXPECT_GE(damage.top, 29);
    EXPECT_LE(damage.bottom, 70);
}

TEST_F(FrameDamageTest, AHoverDamagesItsButtonAlone) {
    const Rect damage = DamageOf([&] { OnMouseMove(context, host, OnClose); });
    EXPECT_EQ(damage, context.closeButton.hit);
    const Rect turned = DamageOf([&] { OnMouseMove(context, host, OnHitToggle); });
    // The close button's hover goes, the turned toggle's comes: both places.
    EXPECT_TRUE(Holds(turned, Rect{193, 61, 208, 75}));
    EXPECT_TRUE(Holds(turned, context.closeButton.hit));
}

TEST_F(FrameDamageTest, AChangeOfShapeRedrawsTheWholeFrame) {
    // Another panel, another month with another hit list, another number of ops.
    EXPECT_EQ(DamageOf([&] { context.legendPanelVisible = false; }), WholeFrame);
    EXPECT_EQ(DamageOf([&] { context.displayMonth = 8; }), WholeFrame);
}

// A frame of four images in a row, 20 pixels wide and apart by `gap`; those named in
// `moved` drawn one pixel lower.
DrawList FourImages(int gap, std::initializer_list<size_t> moved = {}) {
    DrawList frame;
    for (size_t i = 0; i < 4; ++i) {
        const int32_t y = std::find(moved.begin(), moved.end(), i) != moved.end() ? 11 : 10;
        frame.ops.push_back(ImageOp{SkinImageId::hitBacking, ImageRect{0, 0, 20, 20},
                                    ImageRect{static_cast<int32_t>(i) * (20 + gap), y, 20, 20}});
    }
    return frame;
}

TEST_F(FrameDamageTest, PartsApartStayApartAndThoseThatMeetAreJoined) {
    // Far apart: two parts, and the damage is the box around both.
    std::vector<Rect> parts = FrameDamageParts(FourImages(10), FourImages(10, {0, 3}), measure);
    EXPECT_EQ(parts, (std::vector<Rect>{Rect{0, 10, 20, 31}, Rect{90, 10, 110, 31}}));
    EXPECT_EQ(FrameDamage(FourImages(10), FourImages(10, {0, 3}), measure), (Rect{0, 10, 110, 31}));
    // Overlapping images: the first and the third changes meet only through the second.
    parts = FrameDamageParts(FourImages(-5), FourImages(-5, {0, 2, 1}), measure);
    EXPECT_EQ(parts, (std::vector<Rect>{Rect{0, 10, 50, 31}}));
    EXPECT_TRUE(FrameDamageParts(FourImages(10), FourImages(10), measure).empty());
    DrawList fewer = FourImages(10);
    fewer.ops.pop_back();
    EXPECT_EQ(FrameDamageParts(FourImages(10), fewer, measure), (std::vector<Rect>{WholeFrame}));
}

}  // namespace
