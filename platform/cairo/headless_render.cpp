#include "platform/cairo/headless_render.h"

#include <memory>

#include "widget/app_context.h"
#include "platform/cairo/cairo_canvas.h"
#include "widget/frame.h"

namespace {

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

void RenderContextFrame(const AppContext& context, cairo_surface_t* target, double scale) {
    static std::unique_ptr<CairoCanvas> canvas;
    if (!canvas || canvas->Scale() != scale) canvas = std::make_unique<CairoCanvas>(scale);
    PaintFrame(*canvas, BuildFrame(context, *canvas), target);
}

void LayOverColour(cairo_surface_t* frame, uint32_t rgb) {
    cairo_t* cr = cairo_create(frame);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

void LayOverPicture(cairo_surface_t* frame, cairo_surface_t* picture) {
    cairo_t* cr = cairo_create(frame);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// Cairo's PNG writer turns premultiplied pixels back into straight alpha.
std::string EncodeFramePng(cairo_surface_t* frame) {
    std::string png;
    if (cairo_surface_write_to_png_stream(frame, AppendToString, &png) != CAIRO_STATUS_SUCCESS) png.clear();
    return png;
}
