#include "platform/cairo/kept_frame.h"

#include "widget/frame.h"

KeptFrame::KeptFrame(double scale) { SetScale(scale); }

KeptFrame::~KeptFrame() { cairo_surface_destroy(surface); }

void KeptFrame::SetScale(double scale) {
    canvas = std::make_unique<CairoCanvas>(scale);
    cairo_surface_destroy(surface);
    surface = CreateFrameSurface(scale);
    keeper.LosePicture();
}

Rect KeptFrame::Redraw(const AppContext& context) {
    DrawList next = BuildFrame(context, *canvas);
    const Rect damage = keeper.DamageOf(next, *canvas);
    if (IsEmpty(damage)) return damage;
    PaintFrame(*canvas, next, surface, damage);
    keeper.Keep(std::move(next), *canvas);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return Rect{0, 0, 0, 0};
    return damage;
}
