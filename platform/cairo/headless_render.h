// Rendering without a window: one frame of a context onto a Cairo surface, and that
// frame written as a PNG.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

struct AppContext;

// Clears the target (an ARGB32 image surface from CreateFrameSurface(scale)) and draws
// one whole frame of the context on it at the display scale, exactly as the window
// shows it, with one canvas kept for the process (made again for another scale).
void RenderContextFrame(const AppContext& context, cairo_surface_t* target, double scale = 1);

// Lays the frame over a desktop: an opaque colour (0xRRGGBB), or a picture whose top
// left corner lies under the frame's. Where the picture does not reach, the frame
// stays as it is.
void LayOverColour(cairo_surface_t* frame, uint32_t rgb);
void LayOverPicture(cairo_surface_t* frame, cairo_surface_t* picture);

// The frame as a PNG with straight (not premultiplied) alpha; empty if encoding failed.
std::string EncodeFramePng(cairo_surface_t* frame);
