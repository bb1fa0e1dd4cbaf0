// Fonts and strings on GDI+: each font made once and kept for the window's life, and
// the one way a string is drawn at a point.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/win32/gdiplus_api.h"
#include "ui/geometry.h"

struct CanvasFont {
    HFONT gdiFont = nullptr;  // the logical font the GDI+ font was described from
    Gdiplus::GpFont* font = nullptr;
    int cellHeight = 0;

    CanvasFont() = default;
    CanvasFont(const CanvasFont&) = delete;
    CanvasFont& operator=(const CanvasFont&) = delete;
    ~CanvasFont();
};

// The fonts asked for so far, by face, cell height and weight.
class GdiplusFonts {
public:
    // The font of the face with this cell height (ascent plus descent) in pixels,
    // weight 700 when bold else 400, described against the device context; made on
    // first use and kept. Null if none can be made.
    CanvasFont* Get(HDC dc, std::u16string_view face, int cellHeight, bool bold);

private:
    std::map<std::tuple<std::u16string, int, bool>, std::unique_ptr<CanvasFont>> fonts_;
};

// Draws the whole text on one line, anti-aliased, its layout box's top left at (x, y)
// of the graphics object's world space, in the colour: GDI+'s point form, which starts
// the first glyph a sixth of the em right of the point.
void DrawTextAt(Gdiplus::GpGraphics* graphics, const CanvasFont& font, std::u16string_view text, Argb colour,
                float x, float y);
