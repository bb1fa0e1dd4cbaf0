#include "platform/cairo/cairo_canvas.h"

#include <pango/pango.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/cairo/canvas_font.h"
#include "platform/cairo/lay_over.h"
#include "platform/cairo/text_runs.h"
#include "widget/display_scale.h"

namespace {

PictureArea AreaOf(ImageRect r, double scale = 1) {
    return PictureArea{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

// Draws the part src of the picture scaled onto dst; what lies outside the picture
// contributes nothing.
void DrawPart(cairo_t* cr, cairo_surface_t* picture, PictureArea src, ImageRect dst, cairo_filter_t filter) {
    cairo_save(cr);
    cairo_rectangle(cr, dst.x, dst.y, dst.width, dst.height);
    cairo_translate(cr, dst.x, dst.y);
    cairo_scale(cr, dst.width / src.width, dst.height / src.height);
    cairo_set_source_surface(cr, picture, -src.x, -src.y);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
    cairo_pattern_set_filter(pattern, filter);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Lays the part src of the picture straight onto the target's pixels within `within`
// where it is copied one to one onto whole pixels; false for any other part, which
// goes through Cairo.
bool LayPart(cairo_surface_t* target, Rect within, cairo_surface_t* picture, PictureArea src, ImageRect dst) {
    if (src.x != std::floor(src.x) || src.y != std::floor(src.y) || src.width != dst.width || src.height != dst.height)
        return false;
    return LayOver(target, picture, dst.x - static_cast<int>(src.x), dst.y - static_cast<int>(src.y),
                   Intersection(within, Rect{dst.x, dst.y, dst.x + dst.width, dst.y + dst.height}));
}

// The part src (in units) of a picture drawn at setScale pixels per unit, resampled
// to the size of dst (in pixels) once and kept.
cairo_surface_t* ScaledCopyOf(const DecodedImage& image, ImageRect src, double setScale, ImageRect dst,
                              cairo_filter_t filter) {
    for (const ScaledCopy& copy : image.scaledCopies) {
        if (copy.src == src && copy.width == dst.width && copy.height == dst.height) return copy.surface;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, dst.width, dst.height);
    cairo_t* cr = cairo_create(surface);
    DrawPart(cr, image.surface, AreaOf(src, setScale), ImageRect{0, 0, dst.width, dst.height}, filter);
    cairo_destroy(cr);
    cairo_surface_flush(surface);  // laid from its bytes
    image.scaledCopies.push_back(ScaledCopy{src, dst.width, dst.height, surface});
    return surface;
}

// The op's copies in drawing order: the shadow's, then the text's own, at device
// positions. Positions are taken as floats, as the widget gives them.
struct TextCopies {
    std::array<TextDraw, 5> all;
    bool shadowed;
    operator std::span<const TextDraw>() const { return std::span(all).subspan(shadowed ? 0 : 4); }
};

TextCopies CopiesOf(const TextOp& op, double scale) {
    TextCopies copies{{}, op.shadowed};
    for (size_t i = 0; i < 4; ++i) {
        copies.all[i] = TextDraw{ShadowColour, static_cast<float>(op.x + ShadowOffsets[i]) * scale,
                                 static_cast<float>(op.y + ShadowOffsets[i]) * scale};
    }
    copies.all[4] = TextDraw{op.colour, op.x * scale, op.y * scale};
    return copies;
}

// A unit rectangle's pixels at the scale, edge by edge as ToDevice.
ImageRect DeviceRect(ImageRect r, double scale) {
    const int32_t left = ToDevice(r.x, scale);
    const int32_t top = ToDevice(r.y, scale);
    return ImageRect{left, top, ToDevice(r.x + r.width, scale) - left, ToDevice(r.y + r.height, scale) - top};
}

}  // namespace

cairo_surface_t* CreateFrameSurface(double scale) {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, DeviceFrameWidth(scale), DeviceFrameHeight(scale));
}

SkinPictures DecodeEmbeddedSkin(int set) {
    SkinPictures pictures;
    for (int i = 0; i < SkinImageCount; ++i) pictures[i] = LoadSkinPng(static_cast<SkinImageId>(i), set);
    return pictures;
}

CairoCanvas::CairoCanvas(double scale) : CairoCanvas(scale, DecodeEmbeddedSkin(SkinSetFor(scale))) {}

CairoCanvas::CairoCanvas(double scale, SkinPictures pictures)
    : scale_(scale), setScale_(SkinSets[SkinSetFor(scale)].scale), pictures_(std::move(pictures)) {
    for (int i = 0; i < TextStyleCount; ++i) {
        const TextStyleInfo& info = TextStyles[i];
        fonts_[i] = CachedFont(info.face, info.cellHeight * scale, info.bold);
    }
}

CairoCanvas::~CairoCanvas() { EndFrame(); }

bool CairoCanvas::Complete() const {
    for (const auto& picture : pictures_)
        if (!picture) return false;
    for (const CanvasFont* font : fonts_)
        if (!font) return false;
    return true;
}

void CairoCanvas::BeginFrame(cairo_surface_t* target, Rect area) {
    assert(!target_ && LaysDirectly(target));
    target_ = target;
    area_ = area;
    pixels_ = ToDevice(area, scale_);
    cairo_surface_flush(target);
    ClearPixels(target, pixels_);
    BeginTextFrame();
}

void CairoCanvas::EndFrame() {
    if (!target_) return;
    if (cr_) {
        cairo_surface_flush(target_);
        cairo_destroy(cr_);
        cr_ = nullptr;
    }
    cairo_surface_mark_dirty_rectangle(target_, pixels_.left, pixels_.top, pixels_.right - pixels_.left,
                                       pixels_.bottom - pixels_.top);
    target_ = nullptr;
}

// Most frames lay only pictures at whole pixels and need no context: it is made on
// the first drawing that does.
cairo_t* CairoCanvas::Context() {
    if (cr_) return cr_;
    cairo_surface_mark_dirty_rectangle(target_, pixels_.left, pixels_.top, pixels_.right - pixels_.left,
                                       pixels_.bottom - pixels_.top);
    cr_ = cairo_create(target_);
    cairo_rectangle(cr_, pixels_.left, pixels_.top, pixels_.right - pixels_.left, pixels_.bottom - pixels_.top);
    cairo_clip(cr_);
    return cr_;
}

void CairoCanvas::DrawImage(const ImageOp& op) {
    assert(target_);
    const DecodedImage* image = pictures_[static_cast<size_t>(op.image)].get();
    const ImageRect src = op.src;
    const ImageRect dst = op.dst;
    if (!image || src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) return;
    if (IsEmpty(Intersection(ImageBounds(op), area_))) return;
    if (scale_ != 1 || setScale_ != 1) return DrawScaled(*image, op);
    if (op.turned) {
        // A quarter turn clockwise about the pivot keeps whole pixels whole: a plain copy.
        cairo_t* cr = Context();
        cairo_save(cr);
        cairo_translate(cr, op.pivot.x, op.pivot.y);
        cairo_matrix_t turn;
        cairo_matrix_init(&turn, 0, 1, -1, 0, 0, 0);
        cairo_transform(cr, &turn);
        if (src.width == dst.width && src.height == dst.height)
            DrawPart(cr, image->surface, AreaOf(src), dst, CAIRO_FILTER_NEAREST);
        else
            DrawPart(cr, image->surface, AreaOf(src), dst, CAIRO_FILTER_BILINEAR);
        cairo_restore(cr);
    } else if (src.width == dst.width && src.height == dst.height) {
        // One to one onto whole pixels (the sprites): a plain copy.
        DrawUnturned(image->surface, AreaOf(src), dst, CAIRO_FILTER_NEAREST);
    } else {
        // The same pixels as resampling onto the frame, since the copy lands on whole pixels.
        DrawUnturned(ScaledCopyOf(*image, src, 1, dst, CAIRO_FILTER_BILINEAR), AreaOf({0, 0, dst.width, dst.height}),
                     dst, CAIRO_FILTER_NEAREST);
    }
}

void CairoCanvas::DrawUnturned(cairo_surface_t* picture, PictureArea src, ImageRect dst, cairo_filter_t filter) {
    if (!LayPart(target_, pixels_, picture, src, dst)) DrawPart(Context(), picture, src, dst, filter);
}

// At another scale every part goes from the set's pixels to the frame's with a
// filter that weighs every source pixel (the set is never smaller than the frame, so
// this only keeps or shrinks). Where the set's size matches the frame's, as the 2x set
// at scale 2, the part is copied pixel for pixel.
void CairoCanvas::DrawScaled(const DecodedImage& image, const ImageOp& op) {
    const ImageRect dst = DeviceRect(op.dst, scale_);
    if (dst.width <= 0 || dst.height <= 0) return;
    const PictureArea src = AreaOf(op.src, setScale_);
    const bool whole = src.x == std::floor(src.x) && src.y == std::floor(src.y) && src.width == dst.width &&
                       src.height == dst.height;
    cairo_surface_t* picture = whole ? image.surface : ScaledCopyOf(image, op.src, setScale_, dst, CAIRO_FILTER_GOOD);
    const PictureArea from = whole ? src : AreaOf({0, 0, dst.width, dst.height});
    if (!op.turned) return DrawUnturned(picture, from, dst, CAIRO_FILTER_NEAREST);
    // The pivot on a whole pixel, as at scale 1, so that the turned part lands on whole pixels.
    cairo_t* cr = Context();
    cairo_save(cr);
    cairo_translate(cr, ToDevice(op.pivot.x, scale_), ToDevice(op.pivot.y, scale_));
    cairo_matrix_t turn;
    cairo_matrix_init(&turn, 0, 1, -1, 0, 0, 0);
    cairo_transform(cr, &turn);
    DrawPart(cr, picture, from, dst, CAIRO_FILTER_NEAREST);
    cairo_restore(cr);
}

void CairoCanvas::DrawText(const TextOp& op) {
    assert(target_);
    const CanvasFont* font = fonts_[static_cast<size_t>(op.style)];
    if (!font) return;
    // A line's ink and shadow lie well within a cell above and two below its anchor.
    const int cell = StyleOf(op.style).cellHeight;
    if (op.y - cell >= area_.bottom || op.y + 2 * cell <= area_.top) return;
    const auto copies = CopiesOf(op, scale_);
    // A bound on what is kept: the texts of a few hundred places.
    if (placedTexts_.size() >= 1024) placedTexts_.clear();
    PlacedText& placed = placedTexts_[TextPlace{op.style, op.colour, op.x, op.y, op.shadowed}];
    if (placed.text != op.text || placed.text.empty()) {
        placed.text = op.text;
        placed.pixels = TextRunBounds(*font, op.text, copies);
    }
    if (IsEmpty(Intersection(placed.pixels, pixels_))) return;
    DrawTextRun(target_, *font, op.text, copies, pixels_);
}

size_t CairoCanvas::TextPlaceHash::operator()(const TextPlace& p) const {
    const size_t h = std::hash<float>{}(p.x) * 1000003u ^ std::hash<float>{}(p.y);
    return (h * 1000003u ^ p.colour) * 31u + static_cast<size_t>(p.style) * 2u + (p.shadowed ? 1u : 0u);
}

void CairoCanvas::Fill(const FillOp& op) {
    assert(target_);
    if (IsEmpty(op.area) || IsEmpty(Intersection(op.area, area_))) return;
    // In device pixels: a unit edge at v lands on round(v s), as the images' do.
    const Rect a{ToDevice(op.area.left, scale_), ToDevice(op.area.top, scale_), ToDevice(op.area.right, scale_),
                 ToDevice(op.area.bottom, scale_)};
    cairo_t* cr = Context();
    const double r =
        std::min({op.radius * scale_, (a.right - a.left) / 2.0, (a.bottom - a.top) / 2.0});
    cairo_new_path(cr);
    cairo_arc(cr, a.right - r, a.top + r, r, -M_PI / 2, 0);
    cairo_arc(cr, a.right - r, a.bottom - r, r, 0, M_PI / 2);
    cairo_arc(cr, a.left + r, a.bottom - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, a.left + r, a.top + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, ((op.colour >> 16) & 0xFF) / 255.0, ((op.colour >> 8) & 0xFF) / 255.0,
                          (op.colour & 0xFF) / 255.0, (op.colour >> 24) / 255.0);
    cairo_fill(cr);
}

float CairoCanvas::TextAdvance(TextStyle style, std::u16string_view text) {
    const CanvasFont* font = fonts_[static_cast<size_t>(style)];
    if (!font || text.empty()) return 0;
    auto& known = advances_[static_cast<size_t>(style)];
    if (auto found = known.find(std::u16string(text)); found != known.end()) return found->second;
    PangoRectangle logical;
    pango_layout_get_extents(LayOutText(*font, text), nullptr, &logical);
    const float advance = static_cast<float>(logical.width / (PANGO_SCALE * scale_));
    // A bound on what is kept: the centred texts of a few hundred dates.
    if (known.size() >= 1024) known.clear();
    known.emplace(text, advance);
    return advance;
}

Rect CairoCanvas::TextBounds(const TextOp& op) {
    const CanvasFont* font = fonts_[static_cast<size_t>(op.style)];
    if (!font) return Rect{0, 0, 0, 0};
    const auto copies = CopiesOf(op, scale_);
    return ToUnits(TextRunBounds(*font, op.text, copies), scale_);
}

Rect CairoCanvas::TextChange(const TextOp& before, const TextOp& after) {
    const CanvasFont* font = fonts_[static_cast<size_t>(after.style)];
    const bool samePlace = before.style == after.style && before.colour == after.colour && before.x == after.x &&
                           before.y == after.y && before.shadowed == after.shadowed;
    if (!font || !samePlace) return Canvas::TextChange(before, after);
    const auto copies = CopiesOf(after, scale_);
    return ToUnits(TextRunChange(*font, before.text, after.text, copies), scale_);
}

void CairoCanvas::Forget(const TextOp& op) {
    const CanvasFont* font = fonts_[static_cast<size_t>(op.style)];
    if (!font) return;
    const auto copies = CopiesOf(op, scale_);
    ForgetTextRun(*font, op.text, copies);
}

size_t CairoCanvas::ComposedPieces(const TextOp& op, std::span<ComposedPiece> out) {
    const CanvasFont* font = fonts_[static_cast<size_t>(op.style)];
    if (!font) return 0;
    return ::ComposedPieces(*font, op.text, CopiesOf(op, scale_), out);
}

bool CairoCanvas::LaysTabularDigits(TextStyle style) const {
    const CanvasFont* font = fonts_[static_cast<size_t>(style)];
    const DigitGlyphs* digits = font ? DigitGlyphsOf(*font) : nullptr;
    if (!digits) return false;
    return std::ranges::all_of(std::span(digits->glyphs).first(10),
                               [&](const DigitGlyph& g) { return g.width == digits->glyphs[0].width; });
}

void PaintFrame(CairoCanvas& canvas, const DrawList& frame, cairo_surface_t* target, Rect area) {
    canvas.BeginFrame(target, area);
    ReplayFrame(frame, canvas);
    canvas.EndFrame();
}

void PaintOps(CairoCanvas& canvas, const DrawList& frame, std::span<const uint32_t> ops, cairo_surface_t* target,
              Rect area) {
    canvas.BeginFrame(target, area);
    ReplayOps(frame, ops, canvas);
    canvas.EndFrame();
}
