#include "platform/win32/gdiplus_text.h"

#include <algorithm>

using namespace Gdiplus::DllExports;

CanvasFont::~CanvasFont() {
    if (gdiFont) DeleteObject(gdiFont);
    if (font) GdipDeleteFont(font);
}

CanvasFont* GdiplusFonts::Get(HDC dc, std::u16string_view face, int cellHeight, bool bold) {
    auto key = std::make_tuple(std::u16string(face), cellHeight, bold);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second.get();

    LOGFONTW description{};
    description.lfHeight = cellHeight;
    description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    size_t length = std::min(face.size(), size_t{LF_FACESIZE - 1});
    face.copy(reinterpret_cast<char16_t*>(description.lfFaceName), length);

    auto font = std::make_unique<CanvasFont>();
    font->cellHeight = cellHeight;
    font->gdiFont = CreateFontIndirectW(&description);
    // The description is read back in its wide form: a narrow copy would lose a face
    // name such as 黑体 wherever the ANSI code page cannot spell it.
    LOGFONTW readBack{};
    if (font->gdiFont && GetObjectW(font->gdiFont, sizeof readBack, &readBack) == sizeof readBack) {
        GdipCreateFontFromLogfontW(dc, &readBack, &font->font);
    } else {
        GdipCreateFontFromDC(dc, &font->font);
    }
    // A font that cannot be made is remembered too, so it is not tried again each frame.
    if (!font->font) font.reset();
    return (fonts_[key] = std::move(font)).get();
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
