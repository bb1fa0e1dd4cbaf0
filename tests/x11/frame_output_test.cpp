#include "platform/x11/frame_output.h"

#include <gtest/gtest.h>

#include <algorithm>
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


TEST(BlendOverDesktop, RoundsEveryAlphaOverEveryDesktopLevel) {
    // One row per alpha: each desktop level under a pixel of that alpha whose colour
    // is the alpha itself (the most a premultiplied channel holds) in red, half of it
    // in green and none in blue.
    for (uint32_t alpha = 0; alpha < 256; ++alpha) {
        const uint32_t pixel = alpha << 24 | alpha << 16 | (alpha / 2) << 8;
        const std::vector<uint32_t> frame(256, pixel);
        std::vector<uint32_t> desktop(256);
        for (uint32_t level = 0; level < 256; ++level) desktop[level] = level << 16 | level << 8 | level;
        std::vector<uint32_t> out;
        BlendOverDesktop(frame.data(), 256, 256 * 4, desktop, Rect{0, 0, 256, 1}, out);
        for (uint32_t level = 0; level < 256; ++level) {
            const uint32_t under = (level * (255 - alpha) + 127) / 255;
            const uint32_t expected = 0xFF000000u | std::min(alpha + under, 255u) << 16 |
                                      std::min(alpha / 2 + under, 255u) << 8 | under;
            ASSERT_EQ(out[level], expected) << "alpha " << alpha << " level " << level;
        }
    }
}
