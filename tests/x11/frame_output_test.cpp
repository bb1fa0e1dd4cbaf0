#include "platform/x11/frame_output.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BlendOverDesktop, LaysThePremultipliedFrameOverTheDesktopOpaque) {
    // Clear, opaque and half-covered pixels, over a desktop of two colours; the
    // frame's rows are three pixels apart, of which two are the picture.
    const std::vector<uint32_t> frame = {0x00000000u, 0xFF102030u, 0xDEADBEEFu,
                                         0x80400000u, 0x80808080u, 0xDEADBEEFu};
    const std::vector<uint32_t> desktop = {0x3A6EA5u, 0x3A6EA5u, 0xFFFFFFu, 0x000000u};
    std::vector<uint32_t> out;
    BlendOverDesktop(frame.data(), 2, 12, desktop, Rect{0, 0, 2, 2}, out);
    EXPECT_EQ(out, (std::vector<uint32_t>{0xFF3A6EA5u, 0xFF102030u, 0xFFBF7F7Fu, 0xFF808080u}));
    // Only the part asked for changes.
    out.assign(4, 0);
    BlendOverDesktop(frame.data(), 2, 12, desktop, Rect{1, 1, 2, 2}, out);
    EXPECT_EQ(out, (std::vector<uint32_t>{0, 0, 0, 0xFF808080u}));
}

