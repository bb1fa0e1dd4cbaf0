// The frame canvas on Cairo: the skin's images decoded and the text styles' fonts made
// once, when it is created, and kept with the text pictures for its whole life. It
// draws at one display scale onto a premultiplied ARGB32 image surface of the frame's
// size at that scale, the whole frame or only a part of it. The draw list, the areas
// and the measures it gives are in the frame's units.
#pragma once
#include <cairo.h>

#include <array>
#include <memory>
#include <string>
#include <span>
#include <unordered_map>

#include "platform/cairo/skin_image.h"
#include "platform/cairo/text_runs.h"
#include "widget/canvas.h"

struct CanvasFont;

// A new fully transparent ARGB32 surface for the frame at the scale, round(330 s) x
// round(455 s) pixels. The caller destroys it.
cairo_surface_t* CreateFrameSurface(double scale = 1);

// A part of a picture in its pixels, which a set drawn at a fractional scale may split.
struct PictureArea {
    double x, y, width, height;
};

using SkinPictures = std::array<std::unique_ptr<DecodedImage>, SkinImageCount>;

// Every embedded skin image of the set (an index of SkinSets), decoded; null where one
// cannot be read.
SkinPictures DecodeEmbeddedSkin(int set = 0);

class CairoCanvas final : public Canvas {
public:
    // The pictures are those of the set for the scale (SkinSetFor).
    explicit CairoCanvas(double scale = 1);
    CairoCanvas(double scale, SkinPictures pictures);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    // False when an image could not be decoded or a style has no font: the widget cannot
    // look as it should.
    bool Complete() const;

    // Starts drawing onto the target (an ARGB32 image surface) within the area: the area
    // becomes fully transparent and nothing outside it is touched until EndFrame.
    void BeginFrame(cairo_surface_t* target, Rect area = Rect{0, 0, FrameWidth, FrameHeight});
    void EndFrame();

    void DrawImage(const ImageOp& op) override;   // a missing image draws nothing
    void DrawText(const TextOp& op) override;
    void Fill(const FillOp& op) override;
    float TextAdvance(TextStyle style, std::u16string_view text) override;
    Rect TextBounds(const TextOp& op) override;
    Rect TextChange(const TextOp& before, const TextOp& after) override;

    // Its kept picture goes.
    void Forget(const TextOp& op) override;

    // The pieces the op lays where it is drawn from its characters' pictures, in device
    // pixels (ComposedPieces); 0 where it is drawn otherwise.
    size_t ComposedPieces(const TextOp& op, std::span<ComposedPiece> out);
    // Whether the style's font lays its digits glyph by glyph, all of one width: a digit's
    // place in a text of digits and colons then does not hang on the digits before it.
    bool LaysTabularDigits(TextStyle style) const;

    double Scale() const { return scale_; }

private:
    cairo_t* Context();
    void DrawScaled(const DecodedImage& image, const ImageOp& op);
    void DrawUnturned(cairo_surface_t* picture, PictureArea src, ImageRect dst, cairo_filter_t filter);

    double scale_;
    double setScale_;  // image pixels per unit in the pictures
    SkinPictures pictures_;
    std::array<const CanvasFont*, TextStyleCount> fonts_{};
    cairo_surface_t* target_ = nullptr;  // while drawing a frame
    cairo_t* cr_ = nullptr;              // on the target, made once a frame needs it
    Rect area_{};    // of the frame being drawn, in units: ops wholly outside it are left out
    Rect pixels_{};  // the same in device pixels
    // Where a text op lies: what its pixels depend on besides the text itself.
    struct TextPlace {
        TextStyle style;
        Argb colour;
        float x;
        float y;
        bool shadowed;
        bool operator==(const TextPlace&) const = default;
    };
    struct TextPlaceHash {
        size_t operator()(const TextPlace& p) const;
    };
    struct PlacedText {
        std::u16string text;
        Rect pixels;  // device pixels its picture covers
    };
    // The text last drawn at each place and its pixels, so that a frame redrawn in part
    // passes over the texts outside the part without looking up their pictures.
    std::unordered_map<TextPlace, PlacedText, TextPlaceHash> placedTexts_;
    // The advances measured so far, by style: every frame centres the same few texts
    // (the link captions, the lunar line), so each is laid out once.
    std::array<std::unordered_map<std::u16string, float>, TextStyleCount> advances_;
};

// Draws the frame onto the target within the area, the rest of the target kept.
void PaintFrame(CairoCanvas& canvas, const DrawList& frame, cairo_surface_t* target,
                Rect area = Rect{0, 0, FrameWidth, FrameHeight});
// The same with only the frame's ops at the indices: all that may draw in the area.
void PaintOps(CairoCanvas& canvas, const DrawList& frame, std::span<const uint32_t> ops, cairo_surface_t* target,
              Rect area);

