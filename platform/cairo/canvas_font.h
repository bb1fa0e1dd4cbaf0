// Fonts on Cairo: the installed face that stands for the one asked for, sized so
// that its cell (ascent plus descent) has the height asked for, as a positive
// LOGFONT height has on Windows; laid out unhinted, with fractional positions.
#pragma once
#include <pango/pango.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct CanvasFont {
    std::string family;   // the installed face that draws the text
    double cellHeight = 0;  // ascent plus descent asked for, pixels
    bool bold = false;
    double emSize = 0;    // pixels per em that give that cell height
    double ascent = 0;    // of the face at emSize, pixels, as measured
    double descent = 0;
    PangoFontDescription* description = nullptr;
    PangoLayout* layout = nullptr;  // the font's one layout, laid out anew for each text
};

// The installed family that draws text asked for in this face: the face itself where
// fontconfig has it, otherwise the best Chinese sans-serif face installed, preferably
// one whose half-width characters are half as wide as its Chinese ones, as in 黑体.
std::string ResolveFontFamily(std::u16string_view face);

// The characters of text that no installed font has a glyph for, in their order.
std::u16string MissingGlyphs(std::u16string_view text);

// Prints one warning on stderr, "<program>: warning: ...", when no installed font has
// the Chinese glyphs the widget draws: its text would be left blank. It names the
// glyphs and the Debian packages that provide them.
void WarnIfChineseGlyphsMissing(const char* program);

// The font of that face, cell height and weight (700 when bold, else 400; fontconfig
// emboldens a face that has no bold). Made once and kept for the process; null for
// a cell height that is not positive.
CanvasFont* CachedFont(std::u16string_view face, double cellHeight, bool bold);

// The text laid out on one line in the font: grey anti-aliasing, no hinting, glyph
// positions not rounded. The layout is the font's own, good until the next call.
PangoLayout* LayOutText(const CanvasFont& font, std::u16string_view text);

// A glyph of a text laid out on one line: its font, its id, and its origin from the
// line's top left, in pixels.
struct PlacedGlyph {
    PangoFont* font;
    PangoGlyph glyph;
    double x;
    double y;
};

// The glyphs of the text on one line in the font, in order, where LayOutText puts
// them, leaving out characters that no installed font has. Made by the layout's own
// steps, itemizing and shaping, without the line breaking and measuring around them
// that a text drawn on one line does not need.
std::vector<PlacedGlyph> ShapeText(const CanvasFont& font, std::u16string_view text);

// The same for a text of digits and colons only, laid from each character's glyph
// shaped once, at its advance, where the font joins no pair of them (no kerning, no
// ligature, one font for all); else shaped as ShapeText does.
std::vector<PlacedGlyph> ShapeDigits(const CanvasFont& font, std::u16string_view text);

// A digit's or the colon's glyph shaped alone, in Pango units: its offsets from where
// its cell begins, and its advance.
struct DigitGlyph {
    PangoFont* font;
    PangoGlyph glyph;
    int xOffset;
    int yOffset;
    int width;
};

struct DigitGlyphs {
    std::array<DigitGlyph, 11> glyphs;  // '0' to '9', then ':'
    int baseline = 0;                   // below the line's top
    // Where a digit or the colon stands in tables of this order.
    static constexpr size_t IndexOf(char16_t c) { return c == u':' ? 10 : static_cast<size_t>(c - u'0'); }
    const DigitGlyph& Of(char16_t c) const { return glyphs[IndexOf(c)]; }
};

// The font's digits and colon where it joins no pair of them, so that ShapeDigits lays
// a text of them glyph by glyph; null where it shapes such a text whole. Made once per
// font and kept.
const DigitGlyphs* DigitGlyphsOf(const CanvasFont& font);

// The glyph of a digit or colon whose cell begins x Pango units from the line's start,
// where ShapeDigits places it.
PlacedGlyph PlaceDigit(const DigitGlyphs& digits, char16_t c, int x);
