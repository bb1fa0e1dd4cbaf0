// The opaque area of a frame: the pixels that take the pointer, the rest letting it
// through to what lies below. Both Linux windows make their input shape from it.
#pragma once
#include <cstdint>
#include <vector>

struct ShapeRect {  // laid out as Xlib's XRectangle
    int16_t x;
    int16_t y;
    uint16_t width;
    uint16_t height;
    bool operator==(const ShapeRect&) const = default;
};

// The pixels of alpha above 0 of a premultiplied ARGB picture, as y-x banded
// rectangles: rows with the same runs share one band.
std::vector<ShapeRect> OpaqueAreaRects(const uint32_t* pixels, int width, int height, int strideBytes);
