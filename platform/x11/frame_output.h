// Showing a frame on the window: its pixels, and the shape that lets the pointer
// through the transparent ones.
#pragma once
#include <cstdint>

#include "platform/posix/opaque_area.h"
#include "ui/geometry.h"

struct X11Window;

// Puts the part `area` of the 330 x 455 premultiplied ARGB frame on the window; the rest
// of the window already shows the frame. When the opaque area changed within it, or a
// compositing manager came or went, remakes the input shape, and the bounding shape
// too where no compositing manager blends the alpha.
void ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes, Rect area);
