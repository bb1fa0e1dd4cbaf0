#include <gtest/gtest.h>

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

}  // namespace
