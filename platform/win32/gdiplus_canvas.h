// The Canvas of the widget's window on Windows: GDI+ through the flat interface onto a
// frame surface kept for the window's life (or until the display scale changes). The
// draw list, areas and measures are in the frame's units; the surface, the fonts and
// the pictures are at the display scale. Every image op and every text with its
// shadow copies is drawn by GDI+ once into a kept picture, which frames composite; a
// frame can be drawn whole or only within a damaged area.
#pragma once
#include <array>
#include <string_view>

#include "platform/win32/frame_surface.h"
#include "platform/win32/gdiplus_text.h"
#include "platform/win32/image_pictures.h"
#include "platform/win32/skin_image.h"
#include "platform/win32/text_pictures.h"
#include "widget/canvas.h"

class GdiplusCanvas final : public Canvas {
public:
    // The skin's pictures, those of the set for the scale, are lent for the canvas's
    // life. Ready() tells whether the frame surface could be made.
    explicit GdiplusCanvas(const SkinPictures& pictures, double scale = 1);
    ~GdiplusCanvas() override;
    GdiplusCanvas(const GdiplusCanvas&) = delete;
    GdiplusCanvas& operator=(const GdiplusCanvas&) = delete;

    bool Ready() const { return surface_.pixels != nullptr; }
    const FrameSurface& Surface() const { return surface_; }
    const TextPictures& Texts() const { return texts_; }
    double Scale() const { return scale_; }

    // Draws the frame within the area, leaving the rest of the surface as it is.
    void Paint(const DrawList& frame, Rect area);
    // The same with only the frame's ops at the indices: all that may draw in the area.
    void Paint(const DrawList& frame, std::span<const uint32_t> ops, Rect area);
    // Ops are drawn only between these, and only within the area (Paint's two ends).
    void BeginPaint(Rect area);
    void EndPaint();
    // Every draw so far has reached the surface's bits.
    void Flush();

    void DrawImage(const ImageOp& op) override;
    void DrawText(const TextOp& op) override;
    void Fill(const FillOp& op) override;
    float TextAdvance(TextStyle style, std::u16string_view text) override;
    Rect TextBounds(const TextOp& op) override;  // the ink of the text and its shadow, exactly
    // For a text replaced in place and laid from its characters' pictures, the boxes of
    // the characters that changed.
    Rect TextChange(const TextOp& before, const TextOp& after) override;
    // False draws every text from its whole picture (TextPictures::ComposeCharacters).
    void ComposeCharacters(bool compose) { texts_.ComposeCharacters(compose); }
    // Whether the text is drawn from its characters' pictures.
    bool LaidFromCharacters(const TextOp& op);

    // The ops drawn straight with GDI+, as every image and every copy of a text was once
    // drawn, and the GDI+ steps they are drawn with; only while painting.
    void DrawImageDirect(const ImageOp& op);
    void DrawTextDirect(const TextOp& op);
    void DrawPicture(const DecodedImage* image, ImageRect src, ImageRect dst);  // a null image draws nothing
    void PrependTranslate(float dx, float dy);
    void PrependRotate(float degrees);
    void DrawString(TextStyle style, std::u16string_view text, Argb colour, float x, float y);

    const CanvasFont* FontOf(TextStyle style) const { return fonts_.Of(style); }

private:
    // The four shadow copies, then the text in its colour, in the surface's pixels.
    std::array<TextCopy, 5> CopiesOf(const TextOp& op) const;
    PixelTarget Target() const { return PixelTarget{surface_.pixels, surface_.width, surface_.height}; }
    // The GDI+ graphics object on the surface, clipped to the area, for what is drawn
    // straight; made on first use in a paint. Null outside a paint.
    Gdiplus::GpGraphics* Graphics();

    double scale_;
    double setScale_;  // pixels per unit of the skin's pictures
    FrameSurface surface_;
    SkinPictures pictures_;
    StyleFonts fonts_;
    ImagePictures images_;
    TextPictures texts_;
    bool painting_ = false;
    Rect clip_{0, 0, 0, 0};  // in the surface's pixels
    Gdiplus::GpGraphics* graphics_ = nullptr;
};
