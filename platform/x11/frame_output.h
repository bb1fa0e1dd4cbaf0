// Showing a frame on the window: its pixels, and the shape that lets the pointer
// through the transparent ones.
#pragma once
#include <cstdint>
#include <vector>

struct X11Window;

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

// Puts the 330 x 455 premultiplied ARGB frame on the window. When its opaque area
// differs from the last frame's, or a compositing manager came or went, remakes the
// input shape from it, and the bounding shape too where no compositing manager blends
// the alpha.
void ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes);
