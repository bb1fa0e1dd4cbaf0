#include "platform/wayland/pointer_input.h"

#include <linux/input-event-codes.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "platform/wayland/frame_present.h"
#include "platform/wayland/keyboard_input.h"
#include "platform/wayland/wayland_window.h"
#include "relative-pointer-unstable-v1-client-protocol.h"
#include "widget/settings.h"
#include "widget/display_scale.h"
#include "widget/host.h"
#include "widget/input/input.h"

namespace {

constexpr int DefaultCursorSize = 24;

wl_cursor* FirstCursor(wl_cursor_theme* theme, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (wl_cursor* cursor = wl_cursor_theme_get_cursor(theme, name)) return cursor;
    return nullptr;
}

// The cursor's images are loaded at the theme's size times the surface's whole scale
// (a fractional one rounded up) and given that buffer scale, so that it is as large as
// other programs' cursors and as sharp. An image that the scale does not divide is
// shown at 1x, as a compositor takes no other.
void ShowCursor(WaylandWindow& wayland, wl_cursor* cursor) {
    if (!wayland.pointer || !cursor || !wayland.cursorSurface) return;
    wl_cursor_image* image = cursor->images[0];
    wl_buffer* buffer = wl_cursor_image_get_buffer(image);
    if (!buffer) return;
    int32_t scale = wayland.cursorScale;
    if (image->width % scale != 0 || image->height % scale != 0) scale = 1;
    wl_pointer_set_cursor(wayland.pointer, wayland.pointerEnterSerial, wayland.cursorSurface,
                          static_cast<int32_t>(image->hotspot_x) / scale, static_cast<int32_t>(image->hotspot_y) / scale);
    if (wl_surface_get_version(wayland.cursorSurface) >= WL_SURFACE_SET_BUFFER_SCALE_SINCE_VERSION)
        wl_surface_set_buffer_scale(wayland.cursorSurface, scale);
    wl_surface_attach(wayland.cursorSurface, buffer, 0, 0);
    wl_surface_damage(wayland.cursorSurface, 0, 0, static_cast<int32_t>(image->width) / scale,
                      static_cast<int32_t>(image->height) / scale);
    wl_surface_commit(wayland.cursorSurface);
}

void LoadCursorTheme(WaylandWindow& wayland) {
    const char* sizeText = std::getenv("XCURSOR_SIZE");
    int size = sizeText ? std::atoi(sizeText) : 0;
    if (size <= 0 || size > 256) size = DefaultCursorSize;
    wayland.cursorScale = static_cast<int32_t>(std::ceil(SurfaceScale(wayland)));
    wayland.cursorTheme = wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), size * wayland.cursorScale, wayland.shm);
    if (!wayland.cursorTheme) return;
    // The names of the freedesktop cursor set first, then the X core cursor font's.
    wayland.arrowCursor = FirstCursor(wayland.cursorTheme, {"default", "left_ptr"});
    wayland.handCursor = FirstCursor(wayland.cursorTheme, {"pointer", "hand2", "hand1"});
}

void ResetCursorAfterMove(WaylandWindow& wayland) {
    if (wayland.handShown && !wayland.handAsked) {
        ShowCursor(wayland, wayland.arrowCursor);
        wayland.handShown = false;
    }
    wayland.handAsked = false;
}

// The pointer's motion since the press: its own where the relative pointer reports
// it, else from surface-local positions counted from where the surface was at the press
// (as sway does).
void FollowMove(WaylandWindow& wayland) {
    int dx = wayland.pointerAt.x - wayland.movePressedAt.x;
    int dy = wayland.pointerAt.y - wayland.movePressedAt.y;
    if (wayland.relativePointer) {
        dx = static_cast<int>(std::lround(wayland.moveDx));
        dy = static_cast<int>(std::lround(wayland.moveDy));
    }
    LayerMargins moved =
        DraggedMargins(wayland.moveStartMargins, dx, dy, OutputLogicalWidth(wayland), OutputLogicalHeight(wayland));
    if (moved == wayland.margins) return;
    SetLayerMargins(wayland, moved);
    wl_surface_commit(wayland.surface);
    OnWindowMoved(*wayland.context, PlaceOfMargins(moved, ScreenWidth(wayland)));
}

void OnRelativeMotion(void* data, zwp_relative_pointer_v1*, uint32_t, uint32_t, wl_fixed_t dx, wl_fixed_t dy,
                      wl_fixed_t, wl_fixed_t) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    if (!wayland.moving) return;
    wayland.moveDx += wl_fixed_to_double(dx);
    wayland.moveDy += wl_fixed_to_double(dy);
    FollowMove(wayland);
}

const zwp_relative_pointer_v1_listener RelativePointerListener = {OnRelativeMotion};

// The unit under the pointer: the buffer pixel it is on, taken back to the unit drawn
// there, as the frame's hit tests count.
Point SurfacePoint(const WaylandWindow& wayland, wl_fixed_t x, wl_fixed_t y) {
    const double s = SurfaceScale(wayland);
    const Point pixel{static_cast<int32_t>(std::floor(wl_fixed_to_double(x) * s)),
                      static_cast<int32_t>(std::floor(wl_fixed_to_double(y) * s))};
    return ToUnits(pixel, s);
}

void PointerMoved(WaylandWindow& wayland) {
    if (wayland.moving) {
        if (!wayland.relativePointer) FollowMove(wayland);
        return;
    }
    OnMouseMove(*wayland.context, *wayland.host, wayland.pointerAt);
    ResetCursorAfterMove(wayland);
}

void OnEnter(void* data, wl_pointer*, uint32_t serial, wl_surface*, wl_fixed_t x, wl_fixed_t y) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    wayland.pointerEnterSerial = serial;
    wayland.pointerAt = SurfacePoint(wayland, x, y);
    wayland.handShown = false;  // whatever the pointer showed before is not ours
    ShowCursor(wayland, wayland.arrowCursor);
    PointerMoved(wayland);
}

void OnLeave(void* data, wl_pointer*, uint32_t, wl_surface*) {
    // The hover frames stay as they are, as when the pointer leaves any window; an open
    // menu waits for it to come back. A move whose release will never come here ends now.
    auto& wayland = *static_cast<WaylandWindow*>(data);
    wayland.moving = false;
    wayland.handShown = false;
    OnMenuPointerLeave(*wayland.context, *wayland.host);
}

void OnMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    wayland.pointerAt = SurfacePoint(wayland, x, y);
    PointerMoved(wayland);
}

void OnButton(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    if (button == BTN_RIGHT && state == WL_POINTER_BUTTON_STATE_PRESSED && !wayland.moving) {
        OpenMenu(*wayland.context, *wayland.host, wayland.pointerAt);
        return;
    }
    if (button != BTN_LEFT) return;
    if (state == WL_POINTER_BUTTON_STATE_PRESSED) {
        OnButtonDown(*wayland.context, *wayland.host, wayland.pointerAt);
    } else if (wayland.moving) {  // a move eats its release
        wayland.moving = false;
    } else {
        OnButtonUp(*wayland.context, *wayland.host, wayland.pointerAt);
    }
}

// The wheel: a notch is one discrete step where the compositor counts them (it sends
// them before the axis value of the same frame), else ten units of the vertical axis.
// Shift is known only while the surface has the keyboard focus.
constexpr double AxisPerNotch = 10;

void OnAxis(void* data, wl_pointer*, uint32_t, uint32_t axis, wl_fixed_t value) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    if (axis != WL_POINTER_AXIS_VERTICAL_SCROLL || wayland.wheelNotches != 0) return;
    wayland.wheelRemainder += wl_fixed_to_double(value);
    const int32_t notches = static_cast<int32_t>(wayland.wheelRemainder / AxisPerNotch);
    wayland.wheelRemainder -= notches * AxisPerNotch;
    wayland.wheelNotches = notches;
}

void OnFrame(void* data, wl_pointer*) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    if (wayland.wheelNotches == 0) return;
    const int32_t notches = wayland.wheelNotches;
    wayland.wheelNotches = 0;
    if (!wayland.moving) OnMouseWheel(*wayland.context, *wayland.host, wayland.pointerAt, notches, wayland.shiftHeld);
}

void OnAxisSource(void*, wl_pointer*, uint32_t) {}
void OnAxisStop(void* data, wl_pointer*, uint32_t, uint32_t) {
    static_cast<WaylandWindow*>(data)->wheelRemainder = 0;
}

void OnAxisDiscrete(void* data, wl_pointer*, uint32_t axis, int32_t discrete) {
    if (axis == WL_POINTER_AXIS_VERTICAL_SCROLL) static_cast<WaylandWindow*>(data)->wheelNotches += discrete;
}
void OnAxisValue120(void*, wl_pointer*, uint32_t, int32_t) {}

const wl_pointer_listener PointerListener = {
    .enter = OnEnter,
    .leave = OnLeave,
    .motion = OnMotion,
    .button = OnButton,
    .axis = OnAxis,
    .frame = OnFrame,
    .axis_source = OnAxisSource,
    .axis_stop = OnAxisStop,
    .axis_discrete = OnAxisDiscrete,
    .axis_value120 = OnAxisValue120,  // not sent at the version bound, but every slot is filled
};

void OnCapabilities(void* data, wl_seat* seat, uint32_t capabilities) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    const bool hasPointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    if (hasPointer && !wayland.pointer) {
        wayland.pointer = wl_seat_get_pointer(seat);
        wl_pointer_add_listener(wayland.pointer, &PointerListener, &wayland);
        if (wayland.relativePointerManager) {
            wayland.relativePointer =
                zwp_relative_pointer_manager_v1_get_relative_pointer(wayland.relativePointerManager, wayland.pointer);
            zwp_relative_pointer_v1_add_listener(wayland.relativePointer, &RelativePointerListener, &wayland);
        }
    } else if (!hasPointer) {
        ReleasePointer(wayland);
    }
    FollowKeyboard(wayland, capabilities & WL_SEAT_CAPABILITY_KEYBOARD);
}

void OnSeatName(void*, wl_seat*, const char*) {}

const wl_seat_listener SeatListener = {OnCapabilities, OnSeatName};


}  // namespace

void ListenToSeat(WaylandWindow& wayland) {
    wl_seat_add_listener(wayland.seat, &SeatListener, &wayland);
}

void ReleasePointer(WaylandWindow& wayland) {
    if (wayland.relativePointer) zwp_relative_pointer_v1_destroy(wayland.relativePointer);
    if (wayland.pointer && wl_pointer_get_version(wayland.pointer) >= WL_POINTER_RELEASE_SINCE_VERSION)
        wl_pointer_release(wayland.pointer);
    else if (wayland.pointer)
        wl_pointer_destroy(wayland.pointer);
    wayland.relativePointer = nullptr;
    wayland.pointer = nullptr;
    wayland.moving = false;
}

void LoadCursors(WaylandWindow& wayland) {
    LoadCursorTheme(wayland);
    wayland.cursorSurface = wl_compositor_create_surface(wayland.compositor);
}

void FollowCursorScale(WaylandWindow& wayland) {
    if (!wayland.cursorSurface || static_cast<int32_t>(std::ceil(SurfaceScale(wayland))) == wayland.cursorScale) return;
    if (wayland.cursorTheme) wl_cursor_theme_destroy(wayland.cursorTheme);
    wayland.cursorTheme = nullptr;
    wayland.arrowCursor = wayland.handCursor = nullptr;
    LoadCursorTheme(wayland);
    ShowCursor(wayland, wayland.handShown ? wayland.handCursor : wayland.arrowCursor);
}

void FreeCursors(WaylandWindow& wayland) {
    if (wayland.cursorSurface) wl_surface_destroy(wayland.cursorSurface);
    if (wayland.cursorTheme) wl_cursor_theme_destroy(wayland.cursorTheme);
    wayland.cursorSurface = nullptr;
    wayland.cursorTheme = nullptr;
}

void ShowHandCursor(WaylandWindow& wayland) {
    wayland.handAsked = true;
    if (wayland.handShown) return;
    ShowCursor(wayland, wayland.handCursor);
    wayland.handShown = true;
}

void BeginMove(WaylandWindow& wayland) {
    wayland.moving = true;
    wayland.moveStartMargins = wayland.margins;
    wayland.movePressedAt = wayland.pointerAt;
    wayland.moveDx = 0;
    wayland.moveDy = 0;
}
