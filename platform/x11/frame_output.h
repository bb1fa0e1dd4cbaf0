// Showing a frame on the window: its pixels, and the shape that lets the pointer
// through the transparent ones.
#pragma once
#include <cstdint>

#include "platform/posix/opaque_area.h"
#include "widget/geometry.h"

struct X11Window;

// Without a compositing manager the frame is laid over the desktop under it and the
// window cut to its visible pixels. The faintest edge pixels of the glass are left
// out, so that its edge stays clean; the clear glass itself (about an eighth opaque)
// stays in, since the pointer must reach it to move the widget.
inline constexpr uint32_t CutAlpha = 24;

// The part `area` of the premultiplied ARGB frame laid over the desktop pixels
// (0xRRGGBB, packed rows of `width`), as opaque ARGB into the same part of out, which
// holds as many pixels as the desktop.
void BlendOverDesktop(const uint32_t* frame, int width, int strideBytes, const std::vector<uint32_t>& desktop,
                      Rect area, std::vector<uint32_t>& out);

// Puts the part `area` of the frame's pixels on the window as they are, through xcb:
// queued there, and written at the next flush (the loop's, or any Xlib call's). The
// rows go packed, in the server's byte order, in bands no longer than one request may be.
void PutPixels(X11Window& x11, const uint32_t* pixels, int strideBytes, Rect area);

// Puts the part `area` of the 330 x 455 premultiplied ARGB frame on the window; the rest
// of the window already shows the frame. When the opaque area changed within it, or a
// compositing manager came or went, remakes the input shape. Where no compositing
// manager blends the alpha, the frame is laid over the desktop under the window (the
// whole frame when that desktop is another since the last frame) and the bounding
// shape cuts the window to its visible pixels. Returns the part put: the area, or the
// whole window.
Rect ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes, Rect area);
