// Showing a frame on the window: its pixels, and the shape that lets the pointer
// through the transparent ones.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/geometry.h"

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

// The opaque area of the frame shown, kept row by row, so that a frame changed in a
// few rows is scanned only there.
class OpaqueArea {
public:
    struct Run {
        int left;
        int right;
        bool operator==(const Run&) const = default;
    };

    // Scans rows top to bottom - 1 of the picture again; true when their runs changed.
    bool Rescan(const uint32_t* pixels, int width, int strideBytes, int top, int bottom);
    std::vector<ShapeRect> Rects() const;  // y-x banded, as OpaqueAreaRects

private:
    std::vector<std::vector<Run>> rows_;
};

// Puts the part `area` of the 330 x 455 premultiplied ARGB frame on the window; the rest
// of the window already shows the frame. When the opaque area changed within it, or a
// compositing manager came or went, remakes the input shape, and the bounding shape
// too where no compositing manager blends the alpha.
void ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes, Rect area);
