// The frame canvas on Cairo: the skin's images decoded and the text styles' fonts made
// once, when it is created, and kept with the text pictures for its whole life. It
// draws onto a premultiplied ARGB32 image surface of the frame's size, the whole frame
// or only a part of it.
#pragma once
#include <cairo.h>

#include <array>
#include <memory>

#include "platform/cairo/skin_image.h"
#include "ui/canvas.h"

struct CanvasFont;

// A new 330 x 455 ARGB32 surface, fully transparent. The caller destroys it.
cairo_surface_t* CreateFrameSurface();

using SkinPictures = std::array<std::unique_ptr<DecodedImage>, SkinImageCount>;

// Every embedded skin image, decoded; null where one cannot be read.
SkinPictures DecodeEmbeddedSkin();

class CairoCanvas final : public Canvas {
public:
    explicit CairoCanvas(SkinPictures pictures = DecodeEmbeddedSkin());
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    // False when an image could not be decoded or a style has no font: the widget cannot
    // look as it should.
    bool Complete() const;

    // Starts drawing onto the target within the area: the area becomes fully transparent
    // and nothing outside it is touched until EndFrame.
    void BeginFrame(cairo_surface_t* target, Rect area = Rect{0, 0, FrameWidth, FrameHeight});
    void EndFrame();

    void DrawImage(const ImageOp& op) override;   // a missing image draws nothing
    void DrawText(const TextOp& op) override;
    float TextAdvance(TextStyle style, std::u16string_view text) override;
    Rect TextBounds(const TextOp& op) override;

    // The text left the screen: its kept picture goes. Frames redrawn only in part call
    // it for every text they replace, so the kept pictures do not grow with the clock.
    void Forget(const TextOp& op);

private:
    SkinPictures pictures_;
    std::array<const CanvasFont*, TextStyleCount> fonts_{};
    cairo_t* cr_ = nullptr;
    Rect area_{};  // of the frame being drawn: ops wholly outside it are left out
};

// Draws the frame onto the target within the area, the rest of the target kept.
void PaintFrame(CairoCanvas& canvas, const DrawList& frame, cairo_surface_t* target,
                Rect area = Rect{0, 0, FrameWidth, FrameHeight});

// Brings the target, which shows the frame `shown` (null: nothing yet), to `next` by
// redrawing only their damage, and forgets the texts that `next` replaced in place.
// Returns the damage: the part of the target that changed.
Rect RepaintFrame(CairoCanvas& canvas, cairo_surface_t* target, const DrawList* shown, const DrawList& next);
