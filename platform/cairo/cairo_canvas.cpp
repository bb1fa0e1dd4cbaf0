#include "platform/cairo/cairo_canvas.h"

#include <pango/pango.h>

#include <cassert>
#include <cmath>

#include "platform/cairo/canvas_font.h"
#include "platform/cairo/text_runs.h"
#include "ui/frame_damage.h"

namespace {

// Draws the part src of the picture scaled onto dst; what lies outside the picture
// contributes nothing.
void DrawPart(cairo_t* cr, cairo_surface_t* picture, ImageRect src, ImageRect dst, cairo_filter_t filter) {
    cairo_save(cr);
    cairo_rectangle(cr, dst.x, dst.y, dst.width, dst.height);
    cairo_translate(cr, dst.x, dst.y);
    cairo_scale(cr, static_cast<double>(dst.width) / src.width, static_cast<double>(dst.height) / src.height);
    cairo_set_source_surface(cr, picture, -src.x, -src.y);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_NONE);
    cairo_pattern_set_filter(pattern, filter);
    cairo_fill(cr);
    cairo_restore(cr);
}

cairo_surface_t* ScaledCopyOf(const DecodedImage& image, ImageRect src, ImageRect dst) {
    for (const ScaledCopy& copy : image.scaledCopies) {
        if (copy.src == src && copy.width == dst.width && copy.height == dst.height) return copy.surface;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, dst.width, dst.height);
    cairo_t* cr = cairo_create(surface);
    DrawPart(cr, image.surface, src, ImageRect{0, 0, dst.width, dst.height}, CAIRO_FILTER_BILINEAR);
    cairo_destroy(cr);
    image.scaledCopies.push_back(ScaledCopy{src, dst.width, dst.height, surface});
    return surface;
}

// The op's copies in drawing order: the shadow's, then the text's own. Positions are
// taken as floats, as the widget gives them.
std::array<TextDraw, 5> CopiesOf(const TextOp& op) {
    std::array<TextDraw, 5> copies;
    for (size_t i = 0; i < 4; ++i) {
        copies[i] = TextDraw{ShadowColour, static_cast<float>(op.x + ShadowOffsets[i]),
                             static_cast<float>(op.y + ShadowOffsets[i])};
    }
    copies[4] = TextDraw{op.colour, op.x, op.y};
    return copies;
}

}  // namespace

cairo_surface_t* CreateFrameSurface() {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, FrameWidth, FrameHeight);
}

SkinPictures DecodeEmbeddedSkin() {
    SkinPictures pictures;
    for (int i = 0; i < SkinImageCount; ++i) pictures[i] = LoadSkinPng(static_cast<SkinImageId>(i));
    return pictures;
}

CairoCanvas::CairoCanvas(SkinPictures pictures) : pictures_(std::move(pictures)) {
    for (int i = 0; i < TextStyleCount; ++i) {
        const TextStyleInfo& info = TextStyles[i];
        fonts_[i] = CachedFont(info.face, info.cellHeight, info.bold);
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
    assert(!cr_);
    cr_ = cairo_create(target);
    area_ = area;
    cairo_rectangle(cr_, area.left, area.top, area.right - area.left, area.bottom - area.top);
    cairo_clip(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    if (area == Rect{0, 0, FrameWidth, FrameHeight}) BeginTextFrame();
}

void CairoCanvas::EndFrame() {
    if (!cr_) return;
    cairo_surface_flush(cairo_get_target(cr_));
    cairo_destroy(cr_);
    cr_ = nullptr;
}

void CairoCanvas::DrawImage(const ImageOp& op) {
    assert(cr_);
    const DecodedImage* image = pictures_[static_cast<size_t>(op.image)].get();
    const ImageRect src = op.src;
    const ImageRect dst = op.dst;
    if (!image || src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) return;
    if (IsEmpty(Intersection(ImageBounds(op), area_))) return;
    if (op.turned) {
        // A quarter turn clockwise about the pivot keeps whole pixels whole: a plain copy.
        cairo_save(cr_);
        cairo_translate(cr_, op.pivot.x, op.pivot.y);
        cairo_matrix_t turn;
        cairo_matrix_init(&turn, 0, 1, -1, 0, 0, 0);
        cairo_transform(cr_, &turn);
        if (src.width == dst.width && src.height == dst.height)
            DrawPart(cr_, image->surface, src, dst, CAIRO_FILTER_NEAREST);
        else
            DrawPart(cr_, image->surface, src, dst, CAIRO_FILTER_BILINEAR);
        cairo_restore(cr_);
    } else if (src.width == dst.width && src.height == dst.height) {
        // One to one onto whole pixels (the sprites): a plain copy.
        DrawPart(cr_, image->surface, src, dst, CAIRO_FILTER_NEAREST);
    } else {
        // The same pixels as resampling onto the frame, since the copy lands on whole pixels.
        DrawPart(cr_, ScaledCopyOf(*image, src, dst), ImageRect{0, 0, dst.width, dst.height}, dst,
                 CAIRO_FILTER_NEAREST);
    }
}

void CairoCanvas::DrawText(const TextOp& op) {
    assert(cr_);
    const CanvasFont* font = fonts_[static_cast<size_t>(op.style)];
    if (!font) return;
    // A line's ink and shadow lie well within a cell above and two below its anchor.
    const int cell = StyleOf(op.style).cellHeight;
    if (op.y - cell >= area_.bottom || op.y + 2 * cell <= area_.top) return;
    const auto copies = CopiesOf(op);
    DrawTextRun(cr_, *font, op.text, copies);
}

float CairoCanvas::TextAdvance(TextStyle style, std::u16string_view text) {
    const CanvasFont* font = fonts_[static_cast<size_t>(style)];
    if (!font || text.empty()) return 0;
    PangoLayout* layout = LayOutText(*font, text);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return static_cast<float>(logical.width) / PANGO_SCALE;
}

Rect CairoCanvas::TextBounds(const TextOp& op) {
    const CanvasFont* font = fonts_[static_cast<size_t>(op.style)];
    if (!font) return Rect{0, 0, 0, 0};
    const auto copies = CopiesOf(op);
    return TextRunBounds(*font, op.text, copies);
}

void CairoCanvas::Forget(const TextOp& op) {
    const CanvasFont* font = fonts_[static_cast<size_t>(op.style)];
    if (!font) return;
    const auto copies = CopiesOf(op);
    ForgetTextRun(*font, op.text, copies);
}

void PaintFrame(CairoCanvas& canvas, const DrawList& frame, cairo_surface_t* target, Rect area) {
    canvas.BeginFrame(target, area);
    ReplayFrame(frame, canvas);
    canvas.EndFrame();
}

Rect RepaintFrame(CairoCanvas& canvas, cairo_surface_t* target, const DrawList* shown, const DrawList& next) {
    const Rect damage = shown ? FrameDamage(*shown, next, canvas) : WholeFrame;
    if (IsEmpty(damage)) return damage;
    PaintFrame(canvas, next, target, damage);
    if (!shown || shown->ops.size() != next.ops.size()) return damage;
    // A text replaced in place, as the clock's is every second, does not come back soon.
    for (size_t i = 0; i < next.ops.size(); ++i) {
        const auto* before = std::get_if<TextOp>(&shown->ops[i]);
        const auto* after = std::get_if<TextOp>(&next.ops[i]);
        if (before && after && *before != *after) canvas.Forget(*before);
    }
    return damage;
}
