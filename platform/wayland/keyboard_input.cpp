#include "platform/wayland/keyboard_input.h"

#include <sys/mman.h>
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include "platform/posix/widget_keys.h"
#include "platform/wayland/wayland_window.h"
#include "widget/input/input.h"

namespace {

// XKB numbers a key 8 above the evdev code that the compositor sends.
constexpr uint32_t XkbKeycodeOffset = 8;

void OnKeymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    if (format != WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1) {
        close(fd);
        return;
    }
    void* text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    close(fd);
    if (text == MAP_FAILED) return;
    if (!wayland.xkbContext) wayland.xkbContext = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    // The text ends with a NUL within its size; a keymap that does not compile leaves
    // the keys as they were.
    xkb_keymap* keymap = wayland.xkbContext ? xkb_keymap_new_from_buffer(wayland.xkbContext, static_cast<char*>(text),
                                                                         size - 1, XKB_KEYMAP_FORMAT_TEXT_V1,
                                                                         XKB_KEYMAP_COMPILE_NO_FLAGS)
                                            : nullptr;
    munmap(text, size);
    if (!keymap) return;
    xkb_state* state = xkb_state_new(keymap);
    if (!state) {
        xkb_keymap_unref(keymap);
        return;
    }
    if (wayland.xkbState) xkb_state_unref(wayland.xkbState);
    if (wayland.xkbKeymap) xkb_keymap_unref(wayland.xkbKeymap);
    wayland.xkbKeymap = keymap;
    wayland.xkbState = state;
}

void OnEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
void OnLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}

void OnKey(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    if (state != WL_KEYBOARD_KEY_STATE_PRESSED || !wayland.xkbState) return;
    const xkb_keysym_t symbol = xkb_state_key_get_one_sym(wayland.xkbState, key + XkbKeycodeOffset);
    if (const auto widgetKey = WidgetKeyOf(symbol, wayland.shiftHeld))
        OnKeyDown(*wayland.context, *wayland.host, *widgetKey);
}

void OnModifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked,
                 uint32_t group) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    if (!wayland.xkbState) return;
    xkb_state_update_mask(wayland.xkbState, depressed, latched, locked, 0, 0, group);
    wayland.shiftHeld = xkb_state_mod_name_is_active(wayland.xkbState, XKB_MOD_NAME_SHIFT, XKB_STATE_MODS_EFFECTIVE) > 0;
}

// The widget steps no date while a key is held: a press is one step.
void OnRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}

const wl_keyboard_listener KeyboardListener = {OnKeymap, OnEnter, OnLeave, OnKey, OnModifiers, OnRepeatInfo};

}  // namespace

void FollowKeyboard(WaylandWindow& wayland, bool seatHasKeyboard) {
    if (seatHasKeyboard && !wayland.keyboard) {
        wayland.keyboard = wl_seat_get_keyboard(wayland.seat);
        wl_keyboard_add_listener(wayland.keyboard, &KeyboardListener, &wayland);
    } else if (!seatHasKeyboard) {
        ReleaseKeyboard(wayland);
    }
}

void ReleaseKeyboard(WaylandWindow& wayland) {
    if (wayland.keyboard && wl_keyboard_get_version(wayland.keyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
        wl_keyboard_release(wayland.keyboard);
    else if (wayland.keyboard)
        wl_keyboard_destroy(wayland.keyboard);
    wayland.keyboard = nullptr;
    wayland.shiftHeld = false;
    if (wayland.xkbState) xkb_state_unref(wayland.xkbState);
    if (wayland.xkbKeymap) xkb_keymap_unref(wayland.xkbKeymap);
    if (wayland.xkbContext) xkb_context_unref(wayland.xkbContext);
    wayland.xkbState = nullptr;
    wayland.xkbKeymap = nullptr;
    wayland.xkbContext = nullptr;
}
