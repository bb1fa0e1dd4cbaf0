// The Canvas of one frame on Windows: GDI+ on the frame surface through the flat
// interface, drawing only within a clip rectangle. Images and texts come from kept
// pictures wherever the world transform is a whole-pixel move: consecutive copies of one
// string (a text and its shadow) are composited as one picture.
#pragma once
#include <string_view>
#include <vector>

#include "platform/win32/frame_surface.h"
#include "platform/win32/gdiplus_text.h"
#include "platform/win32/image_pictures.h"
#include "platform/win32/skin_image.h"
#include "platform/win32/text_pictures.h"
#include "ui/canvas.h"

class GdiplusCanvas final : public Canvas {
public:
    // Draws onto the surface within clip; nothing outside it is touched.
    GdiplusCanvas(FrameSurface& surface, GdiplusFonts& fonts, ImagePictures& images, TextPictures& texts, Rect clip);
    ~GdiplusCanvas() override;  // flushes
    // Every draw so far has reached the surface's bits.
    void Flush();
    GdiplusCanvas(const GdiplusCanvas&) = delete;
    GdiplusCanvas& operator=(const GdiplusCanvas&) = delete;

    void DrawImage(const SkinImage* image, ImageRect src, ImageRect dst) override;
    void PrependTranslate(float dx, float dy) override;
    void PrependRotate(float degrees) override;
    CanvasFont* MakeFont(std::u16string_view face, int cellHeight, bool bold) override;
    void DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) override;
    void ReleaseFont(CanvasFont* font) override;  // the fonts are kept for the window's life

    // Draw straight with GDI+, as every image and every copy of a string was once drawn.
    void DrawImageDirect(const SkinImage* image, ImageRect src, ImageRect dst);
    void DrawStringDirect(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y);

private:
    void FlushTextRun();
    void SyncBits();  // GDI+'s and GDI's draws so far are in the bits
    PixelTarget Target() const { return PixelTarget{surface_.pixels, FrameWidth, FrameHeight}; }
    // The world transform's move when it is one, else false (a turned or scaled space).
    bool PlainMove(float& dx, float& dy) const;

    FrameSurface& surface_;
    GdiplusFonts& fonts_;
    ImagePictures& images_;
    TextPictures& texts_;
    Rect clip_;
    Gdiplus::GpGraphics* graphics_ = nullptr;
    Gdiplus::GpMatrix* transform_ = nullptr;  // scratch for reading the world transform
    const CanvasFont* runFont_ = nullptr;
    std::u16string runText_;
    std::vector<TextCopy> run_;
};
