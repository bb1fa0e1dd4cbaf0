// Text on Cairo: fonts found through fontconfig and sized by their cell height, and
// runs of copies of a string (a text and its shadow) rendered once at their sub-pixel
// positions into one picture, kept across frames, so that a frame whose texts do not
// change costs only compositing.
#pragma once
#include <cairo.h>
#include <pango/pango.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct CanvasFont {
    std::string family;   // the installed face that draws the text
    int cellHeight = 0;   // ascent plus descent asked for, pixels
    bool bold = false;
    double emSize = 0;    // pixels per em that give that cell height
    double ascent = 0;    // of the face at emSize, pixels, as measured
    double descent = 0;
    PangoFontDescription* description = nullptr;
};

// The installed family that draws text asked for in this face: the face itself where
// fontconfig has it, otherwise the best Chinese sans-serif face installed, preferably
// one whose half-width characters are half as wide as its Chinese ones, as in 黑体.
std::string ResolveFontFamily(std::u16string_view face);

// The font of that face, cell height and weight; made once and kept for the process.
// Null for a cell height that is not positive.
CanvasFont* CachedFont(std::u16string_view face, int cellHeight, bool bold);

// Starts a new frame: runs left unused in the last frame may now be dropped.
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

// Draws the string's outlines at (x, y) in the user space of cr, for text under a
// turning or scaling transform.
void DrawTextOutlines(cairo_t* cr, const CanvasFont& font, std::u16string_view text, uint32_t colour, double x,
                      double y);
