#include "platform/x11/frame_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A picture from rows of characters: '#' opaque, '+' faint (alpha 1), '.' alpha 0
// (its colour bits set, which must not count).
std::vector<uint32_t> Picture(const std::vector<std::string>& rows) {
    std::vector<uint32_t> pixels;
    for (const std::string& row : rows)
        for (char c : row) pixels.push_back(c == '#' ? 0xFF102030u : c == '+' ? 0x01000000u : 0x00FFFFFFu);
    return pixels;
}

std::string Describe(const std::vector<ShapeRect>& rects) {
    std::string out;
    for (const ShapeRect& r : rects)
        out += std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height) + ";";
    return out;
}

std::string Rects(const std::vector<std::string>& rows) {
    std::vector<uint32_t> pixels = Picture(rows);
    int width = static_cast<int>(rows[0].size());
    return Describe(OpaqueAreaRects(pixels.data(), width, static_cast<int>(rows.size()), width * 4));
}

}  // namespace

TEST(OpaqueAreaRects, EveryPixelAboveAlphaZeroAndNothingElse) {
    EXPECT_EQ(Rects({"....", "...."}), "");
    EXPECT_EQ(Rects({"####", "####"}), "0,0 4x2;");
    EXPECT_EQ(Rects({".+..", "...."}), "1,0 1x1;");
}

TEST(OpaqueAreaRects, RowsWithTheSameRunsShareOneBand) {
    EXPECT_EQ(Rects({
                  "##..##",
                  "##..##",
                  "######",
                  "......",
                  "..##..",
              }),
              "0,0 2x2;4,0 2x2;0,2 6x1;2,4 2x1;");
}

TEST(OpaqueAreaRects, FollowsTheStrideNotTheWidth) {
    // Two rows of 2 pixels held in rows of 3, the third pixel opaque padding.
    std::vector<uint32_t> pixels = {0xFF000000u, 0, 0xFF000000u, 0, 0, 0xFF000000u};
    EXPECT_EQ(Describe(OpaqueAreaRects(pixels.data(), 2, 2, 12)), "0,0 1x1;");
}

TEST(OpaqueAreaRects, LeavesOutWhatIsFainterThanTheCut) {
    std::vector<uint32_t> pixels = {0x17000000u, 0x18000000u, 0xFF000000u, 0x01000000u};
    EXPECT_EQ(Describe(OpaqueAreaRects(pixels.data(), 4, 1, 16, 24)), "1,0 2x1;");
}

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
