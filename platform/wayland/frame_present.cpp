#include "platform/wayland/frame_present.h"

#include <cstring>

#include "platform/wayland/wayland_window.h"
#include "ui/frame.h"
#include "ui/geometry.h"

namespace {

// The frame is drawn at 1x: one buffer pixel per surface pixel. This is where the
// output's scale enters once the widget draws for it: a frame surface and buffers of
// scale times the size, the canvas scaled to match, and wl_surface.set_buffer_scale
// (or a viewport).
constexpr int BufferScale = 1;

const uint32_t* FramePixels(const WaylandFrames& frames) {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(frames.surface));
}

// The input region follows the opaque area, so that clicks on transparent pixels reach
// whatever lies below; it is sent again only when that area changed.
void UpdateInputRegion(WaylandWindow& wayland, Rect damage) {
    WaylandFrames& frames = *wayland.frames;
    const bool changed = frames.opaqueArea.Rescan(FramePixels(frames), FrameWidth,
                                                  cairo_image_surface_get_stride(frames.surface), damage.top,
                                                  damage.bottom);
    if (frames.inputRegionSet && !changed) return;
    wl_region* region = wl_compositor_create_region(wayland.compositor);
    for (const ShapeRect& r : frames.opaqueArea.Rects()) wl_region_add(region, r.x, r.y, r.width, r.height);
    wl_surface_set_input_region(wayland.surface, region);
    wl_region_destroy(region);
    frames.inputRegionSet = true;
}

// Brings the buffer up to the frame where it lags behind.
void CatchUp(const WaylandFrames& frames, FrameBuffer& buffer, int bufferStride) {
    const Rect r = buffer.stale;
    if (IsEmpty(r)) return;
    const int frameStride = cairo_image_surface_get_stride(frames.surface);
    const auto* from = reinterpret_cast<const uint8_t*>(FramePixels(frames));
    auto* to = reinterpret_cast<uint8_t*>(buffer.pixels);
    const size_t bytes = static_cast<size_t>(r.right - r.left) * 4;
    for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(to + static_cast<size_t>(y) * bufferStride + r.left * 4,
                    from + static_cast<size_t>(y) * frameStride + r.left * 4, bytes);
    buffer.stale = Rect{0, 0, 0, 0};
}

}  // namespace

WaylandFrames::WaylandFrames() : surface(CreateFrameSurface()) {
    static_assert(BufferScale == 1, "the frame surface and the buffers are drawn at 1x");
}

WaylandFrames::~WaylandFrames() { cairo_surface_destroy(surface); }

void RenderAndPresent(WaylandWindow& wayland, const AppContext& context) {
    wayland.repaintPending = true;
    if (!wayland.configured) return;
    FrameBuffer* target = FreeFrameBuffer(wayland.buffers);
    if (!target) return;
    wayland.repaintPending = false;
    WaylandFrames& frames = *wayland.frames;
    DrawList next = BuildFrame(context, frames.canvas);
    const Rect damage = RepaintFrame(frames.canvas, frames.surface, frames.hasShown ? &frames.shown : nullptr, next);
    frames.shown = std::move(next);
    frames.hasShown = true;
    if (IsEmpty(damage) || cairo_surface_status(frames.surface) != CAIRO_STATUS_SUCCESS) return;
    for (FrameBuffer& buffer : wayland.buffers.slots) buffer.stale = Union(buffer.stale, damage);
    CatchUp(frames, *target, wayland.buffers.stride);
    UpdateInputRegion(wayland, damage);
    wl_surface_attach(wayland.surface, target->buffer, 0, 0);
    wl_surface_damage(wayland.surface, damage.left, damage.top, damage.right - damage.left, damage.bottom - damage.top);
    wl_surface_commit(wayland.surface);
    target->held = true;
}
