#include "platform/win32/gdiplus_canvas.h"

#include <algorithm>

using namespace Gdiplus::DllExports;

void GdiplusCanvas::DrawImage(const ImageOp& op) {
    const DecodedImage* image = pictures_[static_cast<size_t>(op.image)];
    if (!op.turned) {
        DrawPicture(image, op.src, op.dst);
        return;
    }
    // Turned a quarter clockwise about the pivot, then back to the identity.
    const float pivotX = static_cast<float>(op.pivot.x);
    const float pivotY = static_cast<float>(op.pivot.y);
    PrependTranslate(pivotX, pivotY);
    PrependRotate(90.0f);
    DrawPicture(image, op.src, op.dst);
    PrependRotate(-90.0f);
    PrependTranslate(-pivotX, -pivotY);
}

void GdiplusCanvas::DrawText(const TextOp& op) {
    const TextStyleInfo& style = StyleOf(op.style);
    CanvasFont* font = MakeFont(style.face, style.cellHeight, style.bold);
    for (double offset : ShadowOffsets) {
        DrawString(font, op.text, ShadowColour, static_cast<float>(op.x + offset), static_cast<float>(op.y + offset));
    }
    DrawString(font, op.text, op.colour, op.x, op.y);
    if (font) ReleaseFont(font);
}

float GdiplusCanvas::TextAdvance(TextStyle style, std::u16string_view text) {
    const TextStyleInfo& info = StyleOf(style);
    CanvasFont* font = MakeFont(info.face, info.cellHeight, info.bold);
    if (!font) return 0;
    Gdiplus::RectF layout(0.0f, 0.0f, 0.0f, 0.0f);
    Gdiplus::RectF box;
    GdipMeasureString(graphics_, reinterpret_cast<const WCHAR*>(text.data()), static_cast<INT>(text.size()),
                      font->font, &layout, nullptr, &box, nullptr, nullptr);
    ReleaseFont(font);
    return box.Width;
}

Rect GdiplusCanvas::TextBounds(const TextOp&) { return Rect{0, 0, FrameWidth, FrameHeight}; }

void GdiplusCanvas::DrawPicture(const DecodedImage* image, ImageRect src, ImageRect dst) {
    if (!image || !image->picture) return;
    GdipDrawImageRectRectI(graphics_, image->picture, dst.x, dst.y, dst.width, dst.height, src.x, src.y,
                           src.width, src.height, Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
}

void GdiplusCanvas::PrependTranslate(float dx, float dy) {
    GdipTranslateWorldTransform(graphics_, dx, dy, Gdiplus::MatrixOrderPrepend);
}

void GdiplusCanvas::PrependRotate(float degrees) {
    GdipRotateWorldTransform(graphics_, degrees, Gdiplus::MatrixOrderPrepend);
}

CanvasFont* GdiplusCanvas::MakeFont(std::u16string_view face, int cellHeight, bool bold) {
    // The hint stays on the graphics object for the rest of the frame.
    GdipSetTextRenderingHint(graphics_, Gdiplus::TextRenderingHintAntiAlias);

    LOGFONTW description{};
    description.lfHeight = cellHeight;
    description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    size_t length = std::min(face.size(), size_t{LF_FACESIZE - 1});
    face.copy(reinterpret_cast<char16_t*>(description.lfFaceName), length);

    auto* font = new CanvasFont{};
    font->gdiFont = CreateFontIndirectW(&description);
    // The description is read back in its wide form: a narrow copy would lose a face
    // name such as 黑体 wherever the ANSI code page cannot spell it.
    LOGFONTW readBack{};
    if (font->gdiFont && GetObjectW(font->gdiFont, sizeof readBack, &readBack) == sizeof readBack) {
        GdipCreateFontFromLogfontW(memoryDc_, &readBack, &font->font);
    } else {
        GdipCreateFontFromDC(memoryDc_, &font->font);
    }
    if (!font->font) {
        ReleaseFont(font);
        return nullptr;
    }
    return font;
}

void GdiplusCanvas::DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) {
    if (!font) return;
    Gdiplus::GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(colour, &brush);
    // A layout box of no size: the text starts at the point and is neither wrapped nor clipped.
    Gdiplus::RectF layout(x, y, 0.0f, 0.0f);
    GdipDrawString(graphics_, reinterpret_cast<const WCHAR*>(text.data()), static_cast<INT>(text.size()),
                   font->font, &layout, nullptr, brush);
    GdipDeleteBrush(brush);
}

void GdiplusCanvas::ReleaseFont(CanvasFont* font) {
    if (!font) return;
    if (font->gdiFont) DeleteObject(font->gdiFont);
    if (font->font) GdipDeleteFont(font->font);
    delete font;
}
