#include "platform/posix/opaque_area.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

using Run = OpaqueArea::Run;

const uint32_t* Row(const uint32_t* pixels, int strideBytes, int y) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             static_cast<size_t>(y) * strideBytes);
}

void RowRuns(const uint32_t* row, int width, uint32_t minAlpha, std::vector<Run>& runs) {
    runs.clear();
    for (int x = 0; x < width;) {
        while (x < width && (row[x] >> 24) < minAlpha) ++x;
        if (x == width) break;
        int left = x;
        while (x < width && (row[x] >> 24) >= minAlpha) ++x;
        runs.push_back({left, x});
    }
}

std::vector<ShapeRect> BandedRects(const std::vector<std::vector<Run>>& rows) {
    std::vector<ShapeRect> rects;
    size_t bandStart = 0;  // first rectangle of the band that the previous row belongs to
    for (size_t y = 0; y < rows.size(); ++y) {
        if (y > 0 && rows[y] == rows[y - 1]) {
            for (size_t i = bandStart; i < rects.size(); ++i) ++rects[i].height;
            continue;
        }
        bandStart = rects.size();
        for (const Run& run : rows[y])
            rects.push_back({static_cast<int16_t>(run.left), static_cast<int16_t>(y),
                             static_cast<uint16_t>(run.right - run.left), 1});
    }
    return rects;
}

}  // namespace

std::vector<ShapeRect> OpaqueAreaRects(const uint32_t* pixels, int width, int height, int strideBytes,
                                       uint32_t minAlpha) {
    OpaqueArea area(minAlpha);
    area.Rescan(pixels, width, strideBytes, 0, height);
    return area.Rects();
}

bool OpaqueArea::Rescan(const uint32_t* pixels, int width, int strideBytes, int top, int bottom) {
    if (rows_.size() < static_cast<size_t>(bottom)) rows_.resize(bottom);
    bool changed = false;
    std::vector<Run> runs;
    for (int y = top; y < bottom; ++y) {
        RowRuns(Row(pixels, strideBytes, y), width, minAlpha_, runs);
        if (runs == rows_[y]) continue;
        std::swap(rows_[y], runs);
        changed = true;
    }
    return changed;
}

std::vector<ShapeRect> OpaqueArea::Rects() const { return BandedRects(rows_); }
