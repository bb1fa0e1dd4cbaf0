#include "platform/shared/opaque_area.h"

#include <cstddef>
#include <utility>

namespace {

struct Run {
    int left;
    int right;
    bool operator==(const Run&) const = default;
};

void RowRuns(const uint32_t* row, int width, std::vector<Run>& runs) {
    runs.clear();
    for (int x = 0; x < width;) {
        while (x < width && (row[x] >> 24) == 0) ++x;
        if (x == width) break;
        int left = x;
        while (x < width && (row[x] >> 24) != 0) ++x;
        runs.push_back({left, x});
    }
}

}  // namespace

std::vector<ShapeRect> OpaqueAreaRects(const uint32_t* pixels, int width, int height, int strideBytes) {
    std::vector<ShapeRect> rects;
    std::vector<Run> previous, current;
    std::size_t bandStart = 0;  // first rectangle of the band that the previous row belongs to
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                            static_cast<std::size_t>(y) * strideBytes);
        RowRuns(row, width, current);
        if (y > 0 && current == previous) {
            for (std::size_t i = bandStart; i < rects.size(); ++i) ++rects[i].height;
        } else {
            bandStart = rects.size();
            for (const Run& run : current)
                rects.push_back({static_cast<int16_t>(run.left), static_cast<int16_t>(y),
                                 static_cast<uint16_t>(run.right - run.left), 1});
        }
        std::swap(previous, current);
    }
    return rects;
}
