// Showing a frame on the window: its pixels, and the shape that lets the pointer
// through the transparent ones.
#pragma once
#include <X11/Xlib.h>

#include <cstdint>
#include <vector>

struct X11Window;

// The pixels of alpha above 0 of a premultiplied ARGB picture, as y-x banded
// rectangles: rows with the same runs share one band.
std::vector<XRectangle> OpaqueAreaRects(const uint32_t* pixels, int width, int height, int strideBytes);

// Puts the 330 x 455 premultiplied ARGB frame on the window. When its opaque area
// differs from the last frame's, remakes the input shape from it, and the bounding
// shape too where no compositing manager blends the alpha.
void ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes);
