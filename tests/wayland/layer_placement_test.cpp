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
