/*
 * Draws a frame's ops onto a surface that outlives each paint, within one area at a time. Paint
 * clears the area, opens it with BeginPaint, replays the ops and closes with EndPaint. Images and
 * texts are composited into the surface's bits from kept pictures, while fills and the direct
 * draws go through a GDI+ object made on demand; each of those is flushed before the bits are
 * touched again. Callers give areas in frame units, and clip_ holds the current one in pixels.
 */
#include "platform/win32/gdiplus_canvas.h"

#include <algorithm>

#include "widget/display_scale.h"
#include "widget/frame_damage.h"

using namespace Gdiplus::DllExports;

namespace {

// The copies of the op that are drawn: the text's own alone where it has no shadow.
std::span<const TextCopy> Drawn(const std::array<TextCopy, 5>& copies, const TextOp& op) {
    // CopiesOf puts the text's own copy last, so an offset of 4 leaves it alone and 0 gives all
    // five. The span points into the caller's array, which must outlive it.
    return std::span(copies).subspan(op.shadowed ? 0 : 4);
}

}  // namespace

// Members are initialised in the header's order: surface_ has to come before fonts_, which are
// described against its device context.
GdiplusCanvas::GdiplusCanvas(const SkinPictures& pictures, double scale)
    : scale_(scale),
      setScale_(SkinSets[SkinSetFor(scale)].scale),
      surface_(MakeFrameSurface(nullptr, DeviceFrameWidth(scale), DeviceFrameHeight(scale))),
      pictures_(pictures),
      fonts_(surface_.memoryDc, scale) {}

GdiplusCanvas::~GdiplusCanvas() {
    // The graphics object draws on the surface's device context, so it goes before the surface
    // does.
    if (painting_) EndPaint();
    FreeFrameSurface(surface_);
}

void GdiplusCanvas::Paint(const DrawList& frame, Rect area) {
    // Ops blend over what is already there; without the clearing, translucent pixels would build
    // up from paint to paint.
    ClearFrameArea(surface_, ToDevice(area, scale_));
    BeginPaint(area);
    ReplayFrame(frame, *this);
    EndPaint();
}

void GdiplusCanvas::Paint(const DrawList& frame, std::span<const uint32_t> ops, Rect area) {
    // The clearing wipes the pixels of every op in the area, so an op that reaches into it but is
    // missing from the indices would vanish there.
    ClearFrameArea(surface_, ToDevice(area, scale_));
    BeginPaint(area);
    ReplayOps(frame, ops, *this);
    EndPaint();
}

void GdiplusCanvas::BeginPaint(Rect area) {
    clip_ = Intersection(ToDevice(area, scale_), Rect{0, 0, surface_.width, surface_.height});
    painting_ = true;
    texts_.BeginFrame();
}

void GdiplusCanvas::EndPaint() {
    Flush();
    // The object carries this paint's clip and any transform, so the next paint must start with a
    // new one.
    if (graphics_) GdipDeleteGraphics(graphics_);
    graphics_ = nullptr;
    painting_ = false;
}

void GdiplusCanvas::Flush() {
    // The GDI+ flush waits for its drawing to finish; GdiFlush then empties GDI's own batch, as is
    // needed before a DIB section's bits are accessed directly.
    if (graphics_) GdipFlush(graphics_, Gdiplus::FlushIntentionSync);
    GdiFlush();
}

Gdiplus::GpGraphics* GdiplusCanvas::Graphics() {
    if (!painting_) return nullptr;
    if (!graphics_ && GdipCreateFromHDC(surface_.memoryDc, &graphics_) == Gdiplus::Ok) {
        GdipSetTextRenderingHint(graphics_, Gdiplus::TextRenderingHintAntiAlias);
        // Set on a fresh object, before any Prepend step can transform it, so the rectangle is in
        // pixels.
        GdipSetClipRectI(graphics_, clip_.left, clip_.top, clip_.right - clip_.left, clip_.bottom - clip_.top,
                         Gdiplus::CombineModeReplace);
    }
    return graphics_;
}

std::array<TextCopy, 5> GdiplusCanvas::CopiesOf(const TextOp& op) const {
    std::array<TextCopy, 5> copies{};
    // The offset is added before scaling, so the shadow keeps its proportion to the text: at scale
    // 1.5, x 10 with an offset of 1 would land at 16.5, and the text itself at 15.
    for (size_t i = 0; i < 4; ++i) {
        // Each position in double precision, then rounded to a float.
        copies[i] = TextCopy{ShadowColour, static_cast<float>((op.x + ShadowOffsets[i]) * scale_),
                             static_cast<float>((op.y + ShadowOffsets[i]) * scale_)};
    }
    copies[4] = TextCopy{op.colour, static_cast<float>(op.x * scale_), static_cast<float>(op.y * scale_)};
    return copies;
}

void GdiplusCanvas::DrawImage(const ImageOp& op) {
    const DecodedImage* image = pictures_[static_cast<size_t>(op.image)];
    // Tested before the picture is asked for, so an image wholly outside the area costs no
    // picture.
    if (!painting_ || !image || IsEmpty(Intersection(ToDevice(ImageBounds(op), scale_), clip_))) return;
    Composite(images_.Get(*image, op, scale_, setScale_), 0, 0, Target(), clip_);
}

void GdiplusCanvas::DrawText(const TextOp& op) {
    const CanvasFont* font = fonts_.Of(op.style);
    if (!painting_ || !font) return;
    const std::array<TextCopy, 5> copies = CopiesOf(op);
    texts_.Draw(*font, op.text, Drawn(copies, op), Target(), clip_);
}

// A fill is drawn straight onto the surface, within the painted area.
void GdiplusCanvas::Fill(const FillOp& op) {
    // In device pixels: a unit edge at v lands on round(v s), as the images' do.
    const Rect a{ToDevice(op.area.left, scale_), ToDevice(op.area.top, scale_), ToDevice(op.area.right, scale_),
                 ToDevice(op.area.bottom, scale_)};
    // Graphics() comes last, so a fill outside the area does not create the object.
    if (!painting_ || IsEmpty(Intersection(a, clip_)) || !Graphics()) return;
    // The corner diameter, its radius capped at half the shorter side so that arcs cannot overlap:
    // a box of 41 by 20 pixels with radius 15 takes the least of 15, 20 and 10, giving 20.
    const float d = 2.0f * static_cast<float>(std::min(
                               {ToDevice(op.radius, scale_), (a.right - a.left) / 2, (a.bottom - a.top) / 2}));
    const float left = static_cast<float>(a.left), top = static_cast<float>(a.top);
    const float right = static_cast<float>(a.right), bottom = static_cast<float>(a.bottom);
    Gdiplus::GpPath* path = nullptr;
    GdipCreatePath(Gdiplus::FillModeAlternate, &path);
    if (d > 0) {
        // Angles run clockwise from the right, so 270 is the top. The corners follow clockwise
        // from the top right, and GDI+ joins one arc to the next with a straight edge.
        GdipAddPathArc(path, right - d, top, d, d, 270.0f, 90.0f);
        GdipAddPathArc(path, right - d, bottom - d, d, d, 0.0f, 90.0f);
        GdipAddPathArc(path, left, bottom - d, d, d, 90.0f, 90.0f);
        GdipAddPathArc(path, left, top, d, d, 180.0f, 90.0f);
    } else {
        // Reached for square corners and also for a side of 1 pixel, whose half is 0 in whole
        // numbers.
        GdipAddPathRectangle(path, left, top, right - left, bottom - top);
    }
    GdipClosePathFigure(path);
    Gdiplus::GpSolidFill* brush = nullptr;
    GdipCreateSolidFill(op.colour, &brush);
    // Anti-aliased edges, as Cairo draws them; the mode stays for the rest of the paint,
    // whose later ops are kept pictures or straight images and strings.
    GdipSetSmoothingMode(graphics_, Gdiplus::SmoothingModeAntiAlias);
    GdipFillPath(graphics_, brush, path);
    GdipDeleteBrush(brush);
    GdipDeletePath(path);
    Flush();
}

float GdiplusCanvas::TextAdvance(TextStyle style, std::u16string_view text) {
    const CanvasFont* font = fonts_.Of(style);
    Gdiplus::GpGraphics* measuring = nullptr;
    // A graphics object of its own lets text be measured outside a paint, free of the paint's
    // transform.
    if (!font || GdipCreateFromHDC(surface_.memoryDc, &measuring) != Gdiplus::Ok) return 0;
    Gdiplus::RectF layout(0.0f, 0.0f, 0.0f, 0.0f);
    Gdiplus::RectF box;
    // The typographic format measures the glyphs alone, without the margin that the
    // default one adds at either end of a line. GDI+ keeps that format; it is not ours
    // to delete.
    Gdiplus::GpStringFormat* typographic = nullptr;
    GdipStringFormatGetGenericTypographic(&typographic);
    GdipMeasureString(measuring, reinterpret_cast<const WCHAR*>(text.data()), static_cast<INT>(text.size()),
                      font->font, &layout, typographic, &box, nullptr, nullptr);
    GdipDeleteGraphics(measuring);
    // Measured in pixels, returned in frame units: 30 pixels at scale 1.5 are 20 units.
    return static_cast<float>(box.Width / scale_);
}

Rect GdiplusCanvas::TextBounds(const TextOp& op) {
    const CanvasFont* font = fonts_.Of(op.style);
    if (!font) return Rect{0, 0, 0, 0};
    const std::array<TextCopy, 5> copies = CopiesOf(op);
    return ToUnits(texts_.Bounds(*font, op.text, Drawn(copies, op)), scale_);
}

Rect GdiplusCanvas::TextChange(const TextOp& before, const TextOp& after) {
    const CanvasFont* font = fonts_.Of(after.style);
    // Only the string may differ. Then one set of copies serves both texts; any other difference
    // can alter every glyph, and the base class answers instead.
    const bool samePlace = before.style == after.style && before.colour == after.colour && before.x == after.x &&
                           before.y == after.y && before.shadowed == after.shadowed;
    if (!font || !samePlace) return Canvas::TextChange(before, after);
    const std::array<TextCopy, 5> copies = CopiesOf(after);
    return ToUnits(texts_.Change(*font, before.text, after.text, Drawn(copies, after)), scale_);
}

bool GdiplusCanvas::LaidFromCharacters(const TextOp& op) {
    const CanvasFont* font = fonts_.Of(op.style);
    const std::array<TextCopy, 5> copies = CopiesOf(op);
    return font && texts_.Composed(*font, op.text, Drawn(copies, op));
}

// What GDI+ draws straight is flushed at once: the kept pictures are composited into the
// bits by hand, over whatever lies there.
void GdiplusCanvas::DrawImageDirect(const ImageOp& op) {
    const DecodedImage* image = pictures_[static_cast<size_t>(op.image)];
    if (image && Graphics()) DrawImageOp(graphics_, *image, op);
    Flush();
}

void GdiplusCanvas::DrawTextDirect(const TextOp& op) {
    const std::array<TextCopy, 5> copies = CopiesOf(op);
    // Shadows come first, so the text in its own colour ends on top.
    for (const TextCopy& copy : Drawn(copies, op)) DrawString(op.style, op.text, copy.colour, copy.x, copy.y);
}

void GdiplusCanvas::DrawPicture(const DecodedImage* image, ImageRect src, ImageRect dst) {
    if (image && Graphics()) DrawImagePart(graphics_, *image, src, dst);
    Flush();
}

// A prepended step acts on points before the steps already set, so a translation followed by a
// rotation turns about the moved origin. It also applies to later GDI+ draws of the same paint,
// Fill included, unless undone.
void GdiplusCanvas::PrependTranslate(float dx, float dy) {
    if (Graphics()) GdipTranslateWorldTransform(graphics_, dx, dy, Gdiplus::MatrixOrderPrepend);
}

void GdiplusCanvas::PrependRotate(float degrees) {
    if (Graphics()) GdipRotateWorldTransform(graphics_, degrees, Gdiplus::MatrixOrderPrepend);
}

void GdiplusCanvas::DrawString(TextStyle style, std::u16string_view text, Argb colour, float x, float y) {
    const CanvasFont* font = fonts_.Of(style);
    // The point passes through the current transform; it is in pixels while none is set.
    if (font && Graphics()) DrawTextAt(graphics_, *font, text, colour, x, y);
    Flush();
}
