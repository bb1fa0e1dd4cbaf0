#include "platform/win32/gdiplus_text.h"

#include <algorithm>

#include "widget/display_scale.h"

using namespace Gdiplus::DllExports;

namespace {

// The stand-ins asked for after a style's own face, each by its Chinese and its English
// name: Windows knows an installed face by either, Wine by the names its file carries.
constexpr std::u16string_view ChineseFaces[] = {u"黑体", u"SimHei", u"微软雅黑", u"Microsoft YaHei", u"宋体", u"SimSun"};

struct FaceSearch {
    std::u16string face;  // the first face found, empty for none
};

int CALLBACK NoteFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM search) {
    const auto* name = reinterpret_cast<const char16_t*>(font->lfFaceName);
    if (name[0] == u'@') return 1;  // a face for vertical writing
    reinterpret_cast<FaceSearch*>(search)->face = name;
    return 0;
}

// The first installed face of the character set with this name (any name when empty).
std::u16string FindFace(HDC dc, std::u16string_view name, BYTE charSet) {
    LOGFONTW wanted{};
    wanted.lfCharSet = charSet;
    name.substr(0, LF_FACESIZE - 1).copy(reinterpret_cast<char16_t*>(wanted.lfFaceName), LF_FACESIZE - 1);
    FaceSearch search;
    EnumFontFamiliesExW(dc, &wanted, NoteFace, reinterpret_cast<LPARAM>(&search), 0);
    return search.face;
}

}  // namespace

std::u16string ChineseFaceFor(HDC dc, std::u16string_view face) {
    if (!FindFace(dc, face, DEFAULT_CHARSET).empty()) return std::u16string(face);
    for (std::u16string_view standIn : ChineseFaces)
        if (!FindFace(dc, standIn, DEFAULT_CHARSET).empty()) return std::u16string(standIn);
    const std::u16string any = FindFace(dc, u"", GB2312_CHARSET);
    return any.empty() ? std::u16string(face) : any;
}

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
    // The styles share their face: it is looked for once.
    std::u16string_view asked;
    std::u16string face;
    for (int i = 0; i < TextStyleCount; ++i) {
        const TextStyleInfo& info = TextStyles[static_cast<size_t>(i)];
        if (info.face != asked) face = ChineseFaceFor(dc, asked = info.face);
        MakeCanvasFont(fonts_[static_cast<size_t>(i)], dc, face, ToDevice(info.cellHeight, scale), info.bold);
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
