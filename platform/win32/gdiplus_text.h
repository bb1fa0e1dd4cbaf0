// Fonts and strings on GDI+: a font for each text style, made once and kept for the
// window's life, and the one way a string is drawn at a point.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/win32/gdiplus_api.h"
#include "widget/geometry.h"
#include "widget/text_style.h"

struct CanvasFont {
    HFONT gdiFont = nullptr;  // the logical font the GDI+ font was described from
    Gdiplus::GpFont* font = nullptr;
    int cellHeight = 0;

    CanvasFont() = default;
    CanvasFont(const CanvasFont&) = delete;
    CanvasFont& operator=(const CanvasFont&) = delete;
    ~CanvasFont();
};

// The face the styles' texts are drawn in: the style's own (黑体) where it is installed,
// else the first installed of 黑体, Microsoft YaHei and SimSun, else any installed
// face with the simplified Chinese character set; the face asked for when there is none.
std::u16string ChineseFaceFor(HDC dc, std::u16string_view face);

// The font of the face with this cell height (ascent plus descent) in pixels, weight 700
// when bold else 400, described against the device context. Its font is null if none
// can be made.
void MakeCanvasFont(CanvasFont& font, HDC dc, std::u16string_view face, int cellHeight, bool bold);

// One font per text style in the style's face or its stand-in (ChineseFaceFor), with the
// style's weight, its cell height the style's times the display scale, to the nearest
// pixel.
class StyleFonts {
public:
    StyleFonts(HDC dc, double scale);
    // Null when the style's font could not be made.
    const CanvasFont* Of(TextStyle style) const;

private:
    std::array<CanvasFont, TextStyleCount> fonts_;
};

// Draws the whole text on one line, anti-aliased, its layout box's top left at (x, y)
// of the graphics object's world space, in the colour: GDI+'s point form, which starts
// the first glyph a sixth of the em right of the point.
void DrawTextAt(Gdiplus::GpGraphics* graphics, const CanvasFont& font, std::u16string_view text, Argb colour,
                float x, float y);
