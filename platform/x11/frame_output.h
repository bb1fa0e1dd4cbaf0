// Showing a frame on the window: its pixels, and the shape that lets the pointer
// through the transparent ones.
#pragma once
#include <cstdint>

#include "platform/shared/opaque_area.h"

struct X11Window;

// Puts the 330 x 455 premultiplied ARGB frame on the window. When its opaque area
// differs from the last frame's, or a compositing manager came or went, remakes the
// input shape from it, and the bounding shape too where no compositing manager blends
// the alpha.
void ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes);
