// Pictures laid onto the frame at whole pixels straight through pixman, which Cairo's
// image backend composites with too, so the pixels are Cairo's own; but without a
// Cairo context's state, path and clip for each picture: a clock tick lays a handful
// of small pictures, and those costs were most of it.
#pragma once
#include <cairo.h>

#include "widget/geometry.h"

// Whether the surface is one the calls below draw on: an ARGB32 image surface.
bool LaysDirectly(cairo_surface_t* target);

// Lays the picture over the target, its pixel (x, y) onto the target's (x + dx, y + dy),
// only within area (the target's pixels); what lies outside the picture is left. False,
// drawing nothing, when the picture is not an ARGB32 or RGB24 image surface.
bool LayOver(cairo_surface_t* target, cairo_surface_t* picture, int dx, int dy, Rect area);

// Makes the target's pixels in the area fully transparent.
void ClearPixels(cairo_surface_t* target, Rect area);
// Copies the source's pixels in the area onto the target's, both ARGB32 image surfaces of
// one size.
void CopyPixels(cairo_surface_t* target, cairo_surface_t* source, Rect area);
