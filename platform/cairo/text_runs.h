// Text on Cairo: runs of copies of one string (a text and its shadow) rendered once
// at their sub-pixel positions into one picture and kept across frames, so that a
// frame whose texts do not change costs only compositing.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "widget/geometry.h"

struct CanvasFont;

// Starts a new frame: once the kept pictures pass their budget, those of runs left
// unused in the last frame are dropped, and made again when they are drawn next.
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
// The whole run is composited at once onto the target (an ARGB32 image surface), only
// within clip (device pixels, the part of the frame being drawn), and kept for the
// next frames.
void DrawTextRun(cairo_surface_t* target, const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run,
                 Rect clip);

// Drops the kept picture of the run, when the text has left the screen; a run that
// has come back after being dropped is kept instead.
void ForgetTextRun(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run);

// The frame pixels that DrawTextRun covers with the run; empty for a run without ink.
Rect TextRunBounds(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run);

// The frame pixels that differ between the runs of two strings drawn with the same
// copies: for a clock's two seconds, only the boxes of the characters that changed.
Rect TextRunChange(const CanvasFont& font, std::u16string_view before, std::u16string_view after,
                   std::span<const TextDraw> run);

// One character of a text drawn from the pictures of its characters: its picture (an
// ARGB32 image surface, good until the next frame of texts begins), the frame
// pixels the picture lies on, and those where its copies may have ink at all.
struct ComposedPiece {
    cairo_surface_t* picture;
    Rect bounds;
    Rect reach;
};

// The pieces DrawTextRun lays for a text drawn from its characters' pictures, one per
// character in order, into out; 0 for a text drawn from a picture of its own.
size_t ComposedPieces(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run,
                      std::span<ComposedPiece> out);

// A text of digits and colons is drawn from kept pictures of its characters, side by
// side, where their ink lies apart, which gives the very pixels of its whole picture.
// False draws every text from its whole picture; the kept pictures are dropped.
void ComposeTextsOfCharacters(bool compose);
