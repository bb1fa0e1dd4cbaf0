// The Canvas of one frame on Windows: a GDI+ graphics object bound to the frame's
// memory device context, drawn through the flat GDI+ interface. The skin's pictures
// are decoded once by the caller and lent to every frame's canvas.
#pragma once
#include "platform/win32/skin_image.h"
#include "ui/canvas.h"

class GdiplusCanvas final : public Canvas {
public:
    GdiplusCanvas(Gdiplus::GpGraphics* graphics, HDC memoryDc, const SkinPictures& pictures = {})
        : graphics_(graphics), memoryDc_(memoryDc), pictures_(pictures) {}

    void DrawImage(const ImageOp& op) override;
    void DrawText(const TextOp& op) override;
    float TextAdvance(TextStyle style, std::u16string_view text) override;
    Rect TextBounds(const TextOp& op) override;  // not measured yet: the whole frame

    // The GDI+ steps the ops are drawn with.
    void DrawPicture(const DecodedImage* image, ImageRect src, ImageRect dst);  // a null image draws nothing
    void PrependTranslate(float dx, float dy);
    void PrependRotate(float degrees);
    CanvasFont* MakeFont(std::u16string_view face, int cellHeight, bool bold);  // null if none can be made
    void DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y);
    void ReleaseFont(CanvasFont* font);

private:
    Gdiplus::GpGraphics* graphics_;
    HDC memoryDc_;  // fonts are described against it; nothing is selected into it
    SkinPictures pictures_;
};
