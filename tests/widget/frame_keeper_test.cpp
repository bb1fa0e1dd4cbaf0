#include "widget/frame_keeper.h"

#include <gtest/gtest.h>

#include "tests/widget/fakes.h"
#include "widget/frame_damage.h"

namespace {

// A canvas that also notes the texts it is told to forget.
class ForgettingCanvas : public RecordingCanvas {
public:
    void Forget(const TextOp& op) override { forgotten.push_back(op.text); }
    std::vector<std::u16string> forgotten;
};

// A clock's text over a panel, as a tick changes it.
DrawList ClockFrame(std::u16string_view time) {
    return DrawList{{FillOp{Rect{10, 10, 200, 60}, 4, 0xFF203040},
                     TextOp{TextStyle::bold35, std::u16string(time), 0xFFA8E8F8, 22, 20}}};
}

class FrameKeeperTest : public testing::Test {
protected:
    ForgettingCanvas canvas;
    FrameKeeper keeper;
};

TEST_F(FrameKeeperTest, TheFirstFrameIsDrawnWhole) {
    EXPECT_EQ(keeper.DamageOf(ClockFrame(u"10:20:30"), canvas), WholeFrame);
}

TEST_F(FrameKeeperTest, AKeptFrameDamagesOnlyWhatChanged) {
    keeper.Keep(ClockFrame(u"10:20:30"), canvas);
    EXPECT_EQ(keeper.DamageOf(ClockFrame(u"10:20:30"), canvas), NoDamage);
    const DrawList next = ClockFrame(u"10:20:31");
    EXPECT_EQ(keeper.DamageOf(next, canvas), FrameDamage(ClockFrame(u"10:20:30"), next, canvas));
    EXPECT_TRUE(canvas.forgotten.empty());
}

TEST_F(FrameKeeperTest, AFrameLostIsDrawnWholeAgain) {
    keeper.Keep(ClockFrame(u"10:20:30"), canvas);
    keeper.LosePicture();
    EXPECT_EQ(keeper.DamageOf(ClockFrame(u"10:20:30"), canvas), WholeFrame);
    // Once kept again, the frames compare again.
    keeper.Keep(ClockFrame(u"10:20:30"), canvas);
    EXPECT_EQ(keeper.DamageOf(ClockFrame(u"10:20:30"), canvas), NoDamage);
}

// The canvas may drop the picture of a text replaced in place; a text that stays, or a
// frame of another shape, drops none.
TEST_F(FrameKeeperTest, TheTextReplacedInPlaceIsForgotten) {
    keeper.Keep(ClockFrame(u"10:20:30"), canvas);
    keeper.Keep(ClockFrame(u"10:20:30"), canvas);
    EXPECT_TRUE(canvas.forgotten.empty());
    keeper.Keep(ClockFrame(u"10:20:31"), canvas);
    EXPECT_EQ(canvas.forgotten, std::vector<std::u16string>{u"10:20:30"});
    keeper.Keep(DrawList{}, canvas);
    EXPECT_EQ(canvas.forgotten.size(), 1u);
}

}  // namespace
