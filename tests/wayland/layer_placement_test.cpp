#include "platform/wayland/layer_placement.h"

#include <gtest/gtest.h>

TEST(DraggedMargins, FollowThePointerAndKeepTheSurfaceOnTheOutput) {
    struct Case {
        int dx, dy, outputWidth, outputHeight;
        LayerMargins want;
    };
    const LayerMargins start{30, 80};
    const Case cases[] = {
        {0, 0, 1920, 1080, {30, 80}},
        {-200, 100, 1920, 1080, {130, 280}},      // left and down: the right margin grows
        {500, -500, 1920, 1080, {0, 0}},          // past the top right corner
        {-5000, 5000, 1920, 1080, {625, 1590}},   // past the bottom left: 1080 - 455, 1920 - 330
        {-5000, 5000, 300, 400, {0, 0}},          // an output smaller than the frame: at the corner
        {-5000, 5000, 0, 0, {5030, 5080}},        // output size unknown: no limit but the corner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " on " << c.outputWidth << "x" << c.outputHeight);
        const LayerMargins got = DraggedMargins(start, c.dx, c.dy, c.outputWidth, c.outputHeight);
        EXPECT_EQ(got.top, c.want.top);
        EXPECT_EQ(got.right, c.want.right);
    }
}

// The settings keep the surface's top left on the output, as an X11 window's: the
// default margins are the X11 window's place (screen width - 410, 30), on a scale-2
// output counted in its logical pixels.
TEST(LayerPlace, IsTheTopLeftTheMarginsGiveOnTheOutput) {
    struct Case {
        LayerMargins margins;
        int outputWidth;
        Point place;
    };
    const Case cases[] = {
        {{30, 80}, 1920, {1510, 30}},
        {{30, 80}, 960, {550, 30}},
        {{130, 280}, 1920, {1310, 130}},
        {{0, 0}, 1920, {1590, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.margins.top << "," << c.margins.right << " on " << c.outputWidth);
        EXPECT_EQ(PlaceOfMargins(c.margins, c.outputWidth), c.place);
        EXPECT_EQ(MarginsOfPlace(c.place, c.outputWidth), c.margins);
    }
}
