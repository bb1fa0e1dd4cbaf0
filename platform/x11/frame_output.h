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

// Without a compositing manager the frame is laid over the desktop under it and the
// window cut to its visible pixels. The faintest edge pixels of the glass are left
// out, so that its edge stays clean; the clear glass itself (about an eighth opaque)
// stays in, since the pointer must reach it to move the widget.
inline constexpr uint32_t CutAlpha = 24;

// The pixels of alpha at least minAlpha of a premultiplied ARGB picture, as y-x
// banded rectangles: rows with the same runs share one band.
std::vector<ShapeRect> OpaqueAreaRects(const uint32_t* pixels, int width, int height, int strideBytes,
                                       uint32_t minAlpha = 1);

// The area of alpha at least minAlpha of the frame shown, kept row by row, so that a
// frame changed in a few rows is scanned only there.
class OpaqueArea {
public:
    struct Run {
        int left;
        int right;
        bool operator==(const Run&) const = default;
    };

    explicit OpaqueArea(uint32_t minAlpha = 1) : minAlpha_(minAlpha) {}

    // Scans rows top to bottom - 1 of the picture again; true when their runs changed.
    bool Rescan(const uint32_t* pixels, int width, int strideBytes, int top, int bottom);
    std::vector<ShapeRect> Rects() const;  // y-x banded, as OpaqueAreaRects

private:
    uint32_t minAlpha_;
    std::vector<std::vector<Run>> rows_;
};

// The part `area` of the premultiplied ARGB frame laid over the desktop pixels
// (0xRRGGBB, packed rows of `width`), as opaque ARGB into the same part of out, which
// holds as many pixels as the desktop.
void BlendOverDesktop(const uint32_t* frame, int width, int strideBytes, const std::vector<uint32_t>& desktop,
                      Rect area, std::vector<uint32_t>& out);

// Puts the part `area` of the 330 x 455 premultiplied ARGB frame on the window; the rest
// of the window already shows the frame. When the opaque area changed within it, or a
// compositing manager came or went, remakes the input shape. Where no compositing
// manager blends the alpha, the frame is laid over the desktop under the window (the
// whole frame when that desktop is another since the last frame) and the bounding
// shape cuts the window to its visible pixels.
void ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes, Rect area);
