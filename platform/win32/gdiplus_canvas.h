// The Canvas of one frame on Windows: a GDI+ graphics object bound to the frame's
// memory device context, drawn through the flat GDI+ interface.
#pragma once
#include "platform/win32/skin_image.h"
#include "ui/canvas.h"

class GdiplusCanvas final : public Canvas {
public:
    GdiplusCanvas(Gdiplus::GpGraphics* graphics, HDC memoryDc) : graphics_(graphics), memoryDc_(memoryDc) {}

    void DrawImage(const SkinImage* image, ImageRect src, ImageRect dst) override;
    void PrependTranslate(float dx, float dy) override;
    void PrependRotate(float degrees) override;
    CanvasFont* MakeFont(std::u16string_view face, int cellHeight, bool bold) override;
    void DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) override;
    void ReleaseFont(CanvasFont* font) override;

private:
    Gdiplus::GpGraphics* graphics_;
    HDC memoryDc_;  // fonts are described against it; nothing is selected into it
};
