#include "platform/wayland/frame_present.h"

#include <cairo.h>

#include "platform/cairo/headless_render.h"
#include "platform/wayland/wayland_window.h"
#include "ui/geometry.h"

namespace {

// The frame is drawn at 1x: one buffer pixel per surface pixel. This is where the
// output's scale enters once the widget draws for it: buffers of scale times the size,
// the canvas scaled to match, and wl_surface.set_buffer_scale (or a viewport).
constexpr int BufferScale = 1;

// The input region follows the opaque area, so that clicks on transparent pixels reach
// whatever lies below; it is sent again only when that area changed.
void UpdateInputRegion(WaylandWindow& wayland, const uint32_t* pixels, int stride) {
    std::vector<ShapeRect> rects = OpaqueAreaRects(pixels, FrameWidth, FrameHeight, stride);
    if (wayland.inputRegionSet && rects == wayland.inputRects) return;
    wl_region* region = wl_compositor_create_region(wayland.compositor);
    for (const ShapeRect& r : rects) wl_region_add(region, r.x, r.y, r.width, r.height);
    wl_surface_set_input_region(wayland.surface, region);
    wl_region_destroy(region);
    wayland.inputRects = std::move(rects);
    wayland.inputRegionSet = true;
}

}  // namespace

void RenderAndPresent(WaylandWindow& wayland, AppContext& context) {
    wayland.repaintPending = true;
    if (!wayland.configured) return;
    FrameBuffer* target = FreeFrameBuffer(wayland.buffers);
    if (!target) return;
    wayland.repaintPending = false;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(target->pixels), CAIRO_FORMAT_ARGB32, FrameWidth * BufferScale,
        FrameHeight * BufferScale, wayland.buffers.stride);
    RenderContextFrame(context, surface);  // clears the buffer first: nothing of an older frame survives
    cairo_surface_flush(surface);
    const bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!drawn) return;
    UpdateInputRegion(wayland, target->pixels, wayland.buffers.stride);
    wl_surface_attach(wayland.surface, target->buffer, 0, 0);
    wl_surface_damage(wayland.surface, 0, 0, FrameWidth, FrameHeight);
    wl_surface_commit(wayland.surface);
    target->held = true;
}
