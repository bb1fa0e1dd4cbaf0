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

// The pixels of alpha at least minAlpha of a premultiplied ARGB picture, as y-x
// banded rectangles: rows with the same runs share one band.
std::vector<ShapeRect> OpaqueAreaRects(const uint32_t* pixels, int width, int height, int strideBytes,
                                       uint32_t minAlpha = 1);

// The premultiplied ARGB frame laid over the desktop pixels (0xRRGGBB, packed rows of
// width), as opaque ARGB into out.
void BlendOverDesktop(const uint32_t* frame, int width, int height, int strideBytes,
                      const std::vector<uint32_t>& desktop, std::vector<uint32_t>& out);

// Puts the 330 x 455 premultiplied ARGB frame on the window. When its opaque area
// differs from the last frame's, or a compositing manager came or went, remakes the
// input shape from it. Where no compositing manager blends the alpha, the frame is
// laid over the desktop under the window and the bounding shape cuts the window to
// its visible pixels.
void ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes);
