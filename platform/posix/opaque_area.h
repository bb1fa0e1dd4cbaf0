// The opaque area of a frame: the pixels that take the pointer, the rest letting it
// through to what lies below. Both Linux windows make their input shape from it.
#pragma once
#include <cstdint>
#include <vector>

#include "widget/geometry.h"

struct ShapeRect {  // laid out as Xlib's XRectangle
    int16_t x;
    int16_t y;
    uint16_t width;
    uint16_t height;
    bool operator==(const ShapeRect&) const = default;
};

// The pixels of alpha at least minAlpha of a premultiplied ARGB picture, as y-x
// banded rectangles: rows with the same runs share one band.
std::vector<ShapeRect> OpaqueAreaRects(const uint32_t* pixels, int width, int height, int strideBytes,
                                       uint32_t minAlpha = 1);

// Whether every pixel of the area of a premultiplied ARGB picture is opaque.
bool AllOpaque(const uint32_t* pixels, int strideBytes, Rect area);

// The area of alpha at least minAlpha of the frame shown, kept row by row, so that a
// frame changed in a small area is scanned only there.
class OpaqueArea {
public:
    struct Run {
        int left;
        int right;
        bool operator==(const Run&) const = default;
    };

    explicit OpaqueArea(uint32_t minAlpha = 1) : minAlpha_(minAlpha) {}

    // Scans the area of the picture again, the only part that changed since the last
    // scan; true when the runs changed.
    bool Rescan(const uint32_t* pixels, int width, int strideBytes, Rect area);
    // Whether the area lies wholly in it: an area of opaque pixels there leaves it as it is.
    bool Holds(Rect area) const;
    std::vector<ShapeRect> Rects() const;  // y-x banded, as OpaqueAreaRects

private:
    uint32_t minAlpha_;
    std::vector<std::vector<Run>> rows_;
    std::vector<Run> runs_;  // a row's new runs, kept for its room
};
