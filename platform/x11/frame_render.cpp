#include "platform/x11/frame_render.h"

#include "platform/x11/frame_output.h"
#include "platform/x11/x11_window.h"
#include "ui/frame.h"

FrameRenderer::FrameRenderer() : surface(CreateFrameSurface()) {}

FrameRenderer::~FrameRenderer() { cairo_surface_destroy(surface); }

void RenderAndShow(X11Window& x11, const AppContext& context) {
    x11.repaintPending = false;
    FrameRenderer& frames = *x11.frames;
    DrawList next = BuildFrame(context);
    const Rect damage = RepaintFrame(frames.canvas, frames.surface, frames.hasShown ? &frames.shown : nullptr, next);
    frames.shown = std::move(next);
    frames.hasShown = true;
    if (IsEmpty(damage) || cairo_surface_status(frames.surface) != CAIRO_STATUS_SUCCESS) return;
    ShowFrame(x11, reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(frames.surface)),
              cairo_image_surface_get_stride(frames.surface), damage);
}
