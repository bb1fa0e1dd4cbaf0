#include "platform/posix/opaque_area.h"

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

// The area kept between frames: rescanning only the part a frame changed gives what a
// whole scan of the new picture gives, and says whether the runs changed.
TEST(OpaqueArea, RescanningTheChangedPartMatchesAWholeScan) {
    const std::vector<std::string> first = {"##..", "##..", "....", "..##", ".##."};
    struct Change {
        const char* what;
        int row;
        const char* pixels;
        Rect area;
    };
    const Change changes[] = {
        {"a panel appears in a row", 2, "#...", Rect{0, 2, 4, 3}},
        {"a run grows into the area from its left", 0, "###.", Rect{2, 0, 3, 1}},
        {"a run is cut at the area's left edge", 4, ".#..", Rect{2, 4, 4, 5}},
        {"a gap closes between runs on both sides", 3, "####", Rect{0, 3, 2, 4}},
        {"a run is split inside the area", 3, "#..#", Rect{1, 3, 3, 4}},
    };
    std::vector<std::string> rows = first;
    std::vector<uint32_t> pixels = Picture(rows);
    OpaqueArea area;
    EXPECT_TRUE(area.Rescan(pixels.data(), 4, 16, Rect{0, 0, 4, 5}));
    EXPECT_FALSE(area.Rescan(pixels.data(), 4, 16, Rect{1, 1, 3, 4})) << "the same part again";
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        rows[change.row] = change.pixels;
        pixels = Picture(rows);
        EXPECT_TRUE(area.Rescan(pixels.data(), 4, 16, change.area));
        EXPECT_EQ(Describe(area.Rects()), Describe(OpaqueAreaRects(pixels.data(), 4, 5, 16)));
    }
    // Colour changes within the opaque pixels leave the runs as they are.
    pixels[0] = 0xFF777777u;
    EXPECT_FALSE(area.Rescan(pixels.data(), 4, 16, Rect{0, 0, 1, 1}));
}

TEST(OpaqueAreaRects, LeavesOutWhatIsFainterThanTheCut) {
    std::vector<uint32_t> pixels = {0x17000000u, 0x18000000u, 0xFF000000u, 0x01000000u};
    EXPECT_EQ(Describe(OpaqueAreaRects(pixels.data(), 4, 1, 16, 24)), "1,0 2x1;");
}

