#include "platform/posix/opaque_area.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

using Run = OpaqueArea::Run;

const uint32_t* Row(const uint32_t* pixels, int strideBytes, int y) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             static_cast<size_t>(y) * strideBytes);
}

// Adds a run to the row's, joining it to the last where they meet.
void Append(std::vector<Run>& runs, Run run) {
    if (!runs.empty() && runs.back().right == run.left)
        runs.back().right = run.right;
    else
        runs.push_back(run);
}

// The row's runs from its pixels in columns left to right - 1 and, outside them, from
// the runs it had.
void RowRuns(const uint32_t* row, int left, int right, uint32_t minAlpha, const std::vector<Run>& had,
             std::vector<Run>& runs) {
    runs.clear();
    for (const Run& run : had)
        if (run.left < left) runs.push_back({run.left, std::min(run.right, left)});
    for (int x = left; x < right;) {
        while (x < right && (row[x] >> 24) < minAlpha) ++x;
        if (x == right) break;
        const int start = x;
        while (x < right && (row[x] >> 24) >= minAlpha) ++x;
        Append(runs, {start, x});
    }
    for (const Run& run : had)
        if (run.right > right) Append(runs, {std::max(run.left, right), run.right});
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
    area.Rescan(pixels, width, strideBytes, Rect{0, 0, width, height});
    return area.Rects();
}

bool OpaqueArea::Rescan(const uint32_t* pixels, int width, int strideBytes, Rect area) {
    // Rows not scanned before are scanned whole.
    if (rows_.size() < static_cast<size_t>(area.bottom)) {
        rows_.resize(area.bottom);
        area.left = 0;
        area.right = width;
    }
    bool changed = false;
    for (int y = area.top; y < area.bottom; ++y) {
        RowRuns(Row(pixels, strideBytes, y), area.left, area.right, minAlpha_, rows_[y], runs_);
        if (runs_ == rows_[y]) continue;
        std::swap(rows_[y], runs_);
        changed = true;
    }
    return changed;
}

bool AllOpaque(const uint32_t* pixels, int strideBytes, Rect area) {
    // Row by row, and-ed, which the compiler does for several pixels at once.
    for (int y = area.top; y < area.bottom; ++y) {
        const uint32_t* row = Row(pixels, strideBytes, y);
        uint32_t all = 0xFFFFFFFFu;
        for (int x = area.left; x < area.right; ++x) all &= row[x];
        if (all >> 24 != 0xFF) return false;
    }
    return true;
}

bool OpaqueArea::Holds(Rect area) const {
    if (rows_.size() < static_cast<size_t>(area.bottom)) return false;
    for (int y = area.top; y < area.bottom; ++y) {
        if (!std::ranges::any_of(rows_[y], [&](const Run& run) { return run.left <= area.left && area.right <= run.right; }))
            return false;
    }
    return true;
}

std::vector<ShapeRect> OpaqueArea::Rects() const { return BandedRects(rows_); }
