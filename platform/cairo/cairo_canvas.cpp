#include "platform/cairo/cairo_canvas.h"

#include <cmath>
#include <numbers>

#include "platform/cairo/canvas_font.h"
#include "platform/cairo/skin_image.h"

namespace {

// Quarter turns come out exact, so a sprite turned by 90 degrees stays on whole
// pixels and turning back restores the identity.
double Snapped(double v) {
    for (double exact : {-1.0, 0.0, 1.0}) {
        if (std::abs(v - exact) < 1e-9) return exact;
    }
    return v;
}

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

cairo_surface_t* ScaledCopyOf(const SkinImage& image, ImageRect src, ImageRect dst) {
    for (const ScaledCopy& copy : image.scaledCopies) {
        if (copy.src.x == src.x && copy.src.y == src.y && copy.src.width == src.width &&
            copy.src.height == src.height && copy.width == dst.width && copy.height == dst.height) {
            return copy.surface;
        }
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, dst.width, dst.height);
    cairo_t* cr = cairo_create(surface);
    DrawPart(cr, image.surface, src, ImageRect{0, 0, dst.width, dst.height}, CAIRO_FILTER_BILINEAR);
    cairo_destroy(cr);
    image.scaledCopies.push_back(ScaledCopy{src, dst.width, dst.height, surface});
    return surface;
}

}  // namespace

cairo_surface_t* CreateFrameSurface() {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, FrameWidth, FrameHeight);
}

CairoCanvas::CairoCanvas(cairo_surface_t* target) : cr_(cairo_create(target)) {
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    BeginTextFrame();
}

CairoCanvas::~CairoCanvas() {
    FlushTextRun();
    cairo_surface_flush(cairo_get_target(cr_));
    cairo_destroy(cr_);
}

void CairoCanvas::DrawImage(const SkinImage* image, ImageRect src, ImageRect dst) {
    FlushTextRun();
    if (!image || src.width <= 0 || src.height <= 0 || dst.width <= 0 || dst.height <= 0) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    bool wholeMove = m.x0 == std::floor(m.x0) && m.y0 == std::floor(m.y0);
    bool quarterTurns = wholeMove && ((m.xy == 0 && m.yx == 0) || (m.xx == 0 && m.yy == 0));
    bool wholePixelMove = wholeMove && m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0;
    if (src.width == dst.width && src.height == dst.height && quarterTurns) {
        // One to one onto whole pixels (the sprites, also the turned one): a plain copy.
        DrawPart(cr_, image->surface, src, dst, CAIRO_FILTER_NEAREST);
    } else if (wholePixelMove) {
        // The same pixels as resampling onto the frame, since the copy lands on whole pixels.
        DrawPart(cr_, ScaledCopyOf(*image, src, dst), ImageRect{0, 0, dst.width, dst.height}, dst,
                 CAIRO_FILTER_NEAREST);
    } else {
        DrawPart(cr_, image->surface, src, dst, CAIRO_FILTER_BILINEAR);
    }
}

void CairoCanvas::PrependTranslate(float dx, float dy) {
    FlushTextRun();
    cairo_translate(cr_, dx, dy);
}

void CairoCanvas::PrependRotate(float degrees) {
    FlushTextRun();
    double radians = degrees * std::numbers::pi / 180;
    double c = Snapped(std::cos(radians));
    double s = Snapped(std::sin(radians));
    cairo_matrix_t turn;
    cairo_matrix_init(&turn, c, s, -s, c, 0, 0);
    cairo_transform(cr_, &turn);
}

CanvasFont* CairoCanvas::MakeFont(std::u16string_view face, int cellHeight, bool bold) {
    return CachedFont(face, cellHeight, bold);
}

void CairoCanvas::DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) {
    if (!font) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr_, &m);
    if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0) {
        FlushTextRun();
        DrawTextOutlines(cr_, *font, text, colour, x, y);
        return;
    }
    if (!run_.empty() && (font != runFont_ || text != runText_)) FlushTextRun();
    if (run_.empty()) {
        runFont_ = font;
        runText_ = text;
    }
    run_.push_back(TextDraw{colour, x + m.x0, y + m.y0});
}

void CairoCanvas::FlushTextRun() {
    if (run_.empty()) return;
    DrawTextRun(cr_, *runFont_, runText_, run_);
    run_.clear();
}

void CairoCanvas::ReleaseFont(CanvasFont*) {}
