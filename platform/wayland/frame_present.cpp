#include "platform/wayland/frame_present.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/wayland/pointer_input.h"
#include "platform/wayland/wayland_window.h"
#include "widget/display_scale.h"
#include "widget/geometry.h"

namespace {

const uint32_t* FramePixels(const WaylandFrames& frames) {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(frames.kept.surface));
}

// The input region follows the opaque area, so that clicks on transparent pixels reach
// whatever lies below; it is sent again only when that area changed. The region is in
// the surface's coordinates: each device rectangle goes in as the units that hold it.
void UpdateInputRegion(WaylandWindow& wayland, Rect deviceDamage) {
    WaylandFrames& frames = *wayland.frames;
    const int stride = cairo_image_surface_get_stride(frames.kept.surface);
    // A change of opaque pixels on the opaque glass (a clock's digits) leaves the area.
    const bool kept = AllOpaque(FramePixels(frames), stride, deviceDamage) && frames.opaqueArea.Holds(deviceDamage);
    const bool changed = !kept && frames.opaqueArea.Rescan(FramePixels(frames), wayland.buffers.width, stride, deviceDamage);
    if (frames.inputRegionSet && !changed) return;
    const double scale = frames.kept.canvas->Scale();
    wl_region* region = wl_compositor_create_region(wayland.compositor);
    for (const ShapeRect& d : frames.opaqueArea.Rects()) {
        const Rect r = ToUnits(Rect{d.x, d.y, d.x + d.width, d.y + d.height}, scale);
        wl_region_add(region, r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    wl_surface_set_input_region(wayland.surface, region);
    wl_region_destroy(region);
    frames.inputRegionSet = true;
}

// Brings the buffer up to the frame where it lags behind.
void CatchUp(const WaylandFrames& frames, FrameBuffer& buffer, int bufferStride) {
    const Rect r = buffer.stale;
    if (IsEmpty(r)) return;
    const int frameStride = cairo_image_surface_get_stride(frames.kept.surface);
    const auto* from = reinterpret_cast<const uint8_t*>(FramePixels(frames));
    auto* to = reinterpret_cast<uint8_t*>(buffer.pixels);
    const size_t bytes = static_cast<size_t>(r.right - r.left) * 4;
    for (int y = r.top; y < r.bottom; ++y)
        std::memcpy(to + static_cast<size_t>(y) * bufferStride + r.left * 4,
                    from + static_cast<size_t>(y) * frameStride + r.left * 4, bytes);
    buffer.stale = Rect{0, 0, 0, 0};
}

}  // namespace

void WaylandFrames::SetScale(double scale) {
    kept.SetScale(scale);
    opaqueArea = OpaqueArea{};
    inputRegionSet = false;
}

double SurfaceScale(const WaylandWindow& wayland) { return wayland.frames->kept.canvas->Scale(); }

bool SetSurfaceScale(WaylandWindow& wayland, double scale) {
    scale = std::clamp(scale, MinScale, MaxScale);
    // Without a viewport only a whole buffer scale can be given, and a compositor before
    // wl_surface version 3 takes none: it gets 1x frames.
    const bool integerOnly = !wayland.viewport;
    if (integerOnly && (scale != std::floor(scale) ||
                        wl_surface_get_version(wayland.surface) < WL_SURFACE_SET_BUFFER_SCALE_SINCE_VERSION))
        scale = 1;
    if (scale == SurfaceScale(wayland) && wayland.buffers.memory) return true;
    // The buffers' memory is not reused while the compositor may hold one, so the held
    // buffer's picture stays valid until the next commit replaces it.
    DestroyFrameBuffers(wayland.buffers);
    if (!CreateFrameBuffers(wayland.buffers, wayland.shm, DeviceFrameWidth(scale), DeviceFrameHeight(scale)))
        return false;
    if (SurfaceScale(wayland) != scale) wayland.frames->SetScale(scale);
    wayland.bufferScaleSent = !integerOnly;  // sent with the first buffer of the new size
    FollowCursorScale(wayland);
    wayland.repaintPending = true;
    return true;
}

void RenderAndPresent(WaylandWindow& wayland, const AppContext& context) {
    wayland.repaintPending = true;
    if (!wayland.configured) return;
    FrameBuffer* target = FreeFrameBuffer(wayland.buffers);
    if (!target) return;
    wayland.repaintPending = false;
    WaylandFrames& frames = *wayland.frames;
    const Rect damage = frames.kept.Redraw(context, std::exchange(wayland.clockOnly, false));
    if (IsEmpty(damage)) return;
    // The frame's damage is in units, as the surface's coordinates; the buffers' in pixels.
    const Rect buffer{0, 0, wayland.buffers.width, wayland.buffers.height};
    const double scale = frames.kept.canvas->Scale();
    const Rect deviceDamage = Intersection(ToDevice(damage, scale), buffer);
    for (FrameBuffer& slot : wayland.buffers.slots) slot.stale = Union(slot.stale, deviceDamage);
    CatchUp(frames, *target, wayland.buffers.stride);
    // Part by part: a clock's second and a caption's turn far from it are two small parts.
    for (const Rect& part : frames.kept.parts) UpdateInputRegion(wayland, Intersection(ToDevice(part, scale), buffer));
    // The buffer scale goes with the first buffer of its size: a commit of the old
    // buffer at the new scale (a move's) could leave a size the scale does not divide.
    if (!wayland.bufferScaleSent)
        wl_surface_set_buffer_scale(wayland.surface, static_cast<int32_t>(SurfaceScale(wayland)));
    wayland.bufferScaleSent = true;
    wl_surface_attach(wayland.surface, target->buffer, 0, 0);
    for (const Rect& part : frames.kept.parts)
        wl_surface_damage(wayland.surface, part.left, part.top, part.right - part.left, part.bottom - part.top);
    wl_surface_commit(wayland.surface);
    target->held = true;
}
