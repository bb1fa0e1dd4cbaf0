// Text on Cairo: runs of copies of one string (a text and its shadow) rendered once
// at their sub-pixel positions into one picture and kept across frames, so that a
// frame whose texts do not change costs only compositing.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/geometry.h"

struct CanvasFont;

// Starts a new whole frame: runs left unused in the last whole frame may now be dropped.
// A frame drawn only in part keeps them all.
void BeginTextFrame();

// One copy of a string to draw: its colour (0xRRGGBB, always opaque) and the top
// left of its layout box in device pixels.
struct TextDraw {
    uint32_t colour;
    double x;
    double y;
};

// Draws copies of one string in order, each on one line. As with GDI+, the first
// glyph begins a sixth of the em right of the anchor, and the line's top is at it.
// The whole run is composited at once, and kept for the next frames.
void DrawTextRun(cairo_t* cr, const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run);

// Drops the kept picture of the run, when the text has left the screen.
void ForgetTextRun(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run);

// The frame pixels that DrawTextRun covers with the run; empty for a run without ink.
Rect TextRunBounds(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run);
