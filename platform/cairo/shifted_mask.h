// One copy of a text's coverage laid over its picture: the coverage moved by a fraction
// of a pixel and resampled, in an opaque colour. cairo_mask does the same through
// pixman's general compositing path, which costs most of the drawing of a new text;
// this computes the very same pixels directly.
#pragma once
#include <cairo.h>

#include <cstdint>

// Lays the A8 coverage, moved by (x, y) pixels, OVER the ARGB32 target in the opaque
// colour 0xRRGGBB: the pixels of cairo_mask with the coverage as a surface pattern
// translated by (x, y), unextended, bilinear where the move has a fraction and nearest
// where it is whole. x and y are multiples of 1/64 pixel.
void MaskOver(cairo_surface_t* target, cairo_surface_t* coverage, double x, double y, uint32_t colour);
