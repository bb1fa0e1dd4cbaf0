#include "platform/win32/gdiplus_text.h"

#include <algorithm>

#include "ui/display_scale.h"

using namespace Gdiplus::DllExports;

CanvasFont::~CanvasFont() {
    if (gdiFont) DeleteObject(gdiFont);
    if (font) GdipDeleteFont(font);
}

void MakeCanvasFont(CanvasFont& font, HDC dc, std::u16string_view face, int cellHeight, bool bold) {
    LOGFONTW description{};
    description.lfHeight = cellHeight;
    description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    size_t length = std::min(face.size(), size_t{LF_FACESIZE - 1});
    face.copy(reinterpret_cast<char16_t*>(description.lfFaceName), length);

    font.cellHeight = cellHeight;
    font.gdiFont = CreateFontIndirectW(&description);
    // The description is read back in its wide form: a narrow copy would lose a face
    // name such as 黑体 wherever the ANSI code page cannot spell it.
    LOGFONTW readBack{};
    if (font.gdiFont && GetObjectW(font.gdiFont, sizeof readBack, &readBack) == sizeof readBack) {
        GdipCreateFontFromLogfontW(dc, &readBack, &font.font);
    } else {
        GdipCreateFontFromDC(dc, &font.font);
    }
}

StyleFonts::StyleFonts(HDC dc, double scale) {
    for (int i = 0; i < TextStyleCount; ++i) {
        const TextStyleInfo& info = TextStyles[static_cast<size_t>(i)];
        MakeCanvasFont(fonts_[static_cast<size_t>(i)], dc, info.face, ToDevice(info.cellHeight, scale), info.bold);
    }
}

const CanvasFont* StyleFonts::Of(TextStyle style) const {
    const CanvasFont& font = fonts_[static_cast<size_t>(style)];
    return font.font ? &font : nullptr;
}

void DrawTextAt(Gdiplus::GpGraphics* graphics, const CanvasFont& font, std::u16string_view text, Argb colour,
                float x, float y) {
    if (text.empty()) return;
    Gdiplus::GpSolidFill* brush = nullptr;
    if (GdipCreateSolidFill(colour, &brush) != Gdiplus::Ok) return;
    // A layout box of no size: the text starts at the point and is neither wrapped nor clipped.
    Gdiplus::RectF layout(x, y, 0.0f, 0.0f);
    GdipDrawString(graphics, reinterpret_cast<const WCHAR*>(text.data()), static_cast<INT>(text.size()), font.font,
                   &layout, nullptr, brush);
    GdipDeleteBrush(brush);
}
