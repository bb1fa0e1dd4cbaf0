#include "platform/cairo/kept_frame.h"

#include "widget/frame.h"
#include "widget/frame_damage.h"

KeptFrame::KeptFrame(double scale) { SetScale(scale); }

KeptFrame::~KeptFrame() { cairo_surface_destroy(surface); }

void KeptFrame::SetScale(double scale) {
    canvas = std::make_unique<CairoCanvas>(scale);
    cairo_surface_destroy(surface);
    surface = CreateFrameSurface(scale);
    keeper.LosePicture();
}

Rect KeptFrame::Redraw(const AppContext& context, bool clockOnly) {
    if (const std::optional<Rect> tick = clockOnly ? keeper.TickClock(context, *canvas) : std::nullopt) {
        parts.clear();
        if (IsEmpty(*tick)) return NoDamage;
        PaintOps(*canvas, keeper.Shown(), keeper.ClockStack(), surface, *tick);
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return NoDamage;
        parts.push_back(*tick);
        return *tick;
    }
    DrawList next = BuildFrame(context, *canvas);
    parts = keeper.DamagePartsOf(next, *canvas);
    if (parts.empty()) return NoDamage;
    Rect damage = NoDamage;
    for (const Rect& part : parts) {
        PaintFrame(*canvas, next, surface, part);
        damage = Union(damage, part);
    }
    keeper.Keep(std::move(next), *canvas);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        parts.clear();
        return NoDamage;
    }
    return damage;
}
