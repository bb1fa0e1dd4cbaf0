#include "platform/wayland/wayland_window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "widget/settings.h"
#include "platform/wayland/frame_present.h"
#include "platform/wayland/keyboard_input.h"
#include "platform/wayland/pointer_input.h"
#include "widget/geometry.h"
#include "widget/host.h"
#include "fractional-scale-v1-client-protocol.h"
#include "relative-pointer-unstable-v1-client-protocol.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"

namespace {

constexpr char Namespace[] = "veshtar";

void OnOutputGeometry(void* data, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                      int32_t transform) {
    static_cast<WaylandOutput*>(data)->transform = transform;
}

void OnOutputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t) {
    if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
    auto* output = static_cast<WaylandOutput*>(data);
    output->modeWidth = width;
    output->modeHeight = height;
}

// The surface is drawn at the scale of the output it is on, followed when that scale
// changes (a buffer scale is the one a compositor without fractional scaling honours).
void FollowOutputScale(WaylandWindow& wayland) {
    // Where the compositor tells the surface its preferred scale, that one holds.
    if (!wayland.surface || !wayland.surfaceOutput || wayland.fractionalScale) return;
    if (!SetSurfaceScale(wayland, wayland.surfaceOutput->scale)) SetSurfaceScale(wayland, 1);
}

// The output's logical size changed with its scale or mode: margins that would now put
// the surface off the output are held within it, as a drag holds them.
void KeepOnOutput(WaylandWindow& wayland) {
    if (!wayland.layerSurface || !wayland.context || !wayland.host) return;
    const LayerMargins held =
        DraggedMargins(wayland.margins, 0, 0, OutputLogicalWidth(wayland), OutputLogicalHeight(wayland));
    if (held == wayland.margins) return;
    SetLayerMargins(wayland, held);
    wl_surface_commit(wayland.surface);
    OnWindowMoved(*wayland.context, PlaceOfMargins(held, ScreenWidth(wayland)));
}

void OnOutputDone(void* data, wl_output*) {
    auto* output = static_cast<WaylandOutput*>(data);
    if (output->window->surfaceOutput != output) return;
    FollowOutputScale(*output->window);
    KeepOnOutput(*output->window);
}

void OnOutputScale(void* data, wl_output*, int32_t factor) {
    static_cast<WaylandOutput*>(data)->scale = factor > 0 ? factor : 1;
}

void OnOutputText(void*, wl_output*, const char*) {}

// Bound at version 2 at most: name and description never come.
const wl_output_listener OutputListener = {OnOutputGeometry, OnOutputMode, OnOutputDone, OnOutputScale, OnOutputText,
                                           OnOutputText};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    // Each global at the version whose requests and events are used here, or lower.
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        wayland.compositor = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, std::min(version, 4u)));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        wayland.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !wayland.seat) {
        wayland.seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 5u)));
        ListenToSeat(wayland);
    } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
        wayland.layerShellVersion = std::min(version, 4u);
        wayland.layerShell = static_cast<zwlr_layer_shell_v1*>(
            wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, wayland.layerShellVersion));
    } else if (std::strcmp(interface, zwp_relative_pointer_manager_v1_interface.name) == 0) {
        wayland.relativePointerManager = static_cast<zwp_relative_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_relative_pointer_manager_v1_interface, 1));
    } else if (std::strcmp(interface, wp_fractional_scale_manager_v1_interface.name) == 0) {
        wayland.fractionalScaleManager = static_cast<wp_fractional_scale_manager_v1*>(
            wl_registry_bind(registry, name, &wp_fractional_scale_manager_v1_interface, 1));
    } else if (std::strcmp(interface, wp_viewporter_interface.name) == 0) {
        wayland.viewporter =
            static_cast<wp_viewporter*>(wl_registry_bind(registry, name, &wp_viewporter_interface, 1));
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto* output = new WaylandOutput;
        output->name = name;
        output->window = &wayland;
        output->output =
            static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 2u)));
        wl_output_add_listener(output->output, &OutputListener, output);
        wayland.outputs.push_back(output);
    }
}

void OnGlobalRemove(void* data, wl_registry*, uint32_t name) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    auto gone = std::find_if(wayland.outputs.begin(), wayland.outputs.end(),
                             [name](const WaylandOutput* o) { return o->name == name; });
    if (gone == wayland.outputs.end()) return;
    if (wayland.surfaceOutput == *gone) wayland.surfaceOutput = nullptr;
    wl_output_destroy((*gone)->output);
    delete *gone;
    wayland.outputs.erase(gone);
}

const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemove};

void OnSurfaceEnter(void* data, wl_surface*, wl_output* entered) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    for (WaylandOutput* output : wayland.outputs)
        if (output->output == entered) wayland.surfaceOutput = output;
    FollowOutputScale(wayland);
}

void OnSurfaceLeave(void*, wl_surface*, wl_output*) {}

const wl_surface_listener SurfaceListener = {OnSurfaceEnter, OnSurfaceLeave};

// The compositor's scale for the surface, in 120ths.
void OnPreferredScale(void* data, wp_fractional_scale_v1*, uint32_t scale120) {
    auto& wayland = *static_cast<WaylandWindow*>(data);
    if (!SetSurfaceScale(wayland, scale120 / 120.0)) SetSurfaceScale(wayland, 1);
    KeepOnOutput(wayland);
}

const wp_fractional_scale_v1_listener FractionalScaleListener = {OnPreferredScale};

// With both protocols the surface is drawn at the compositor's fractional scale: the
// buffer is shown at the surface's size through a viewport, and no buffer scale is set.
void AskForFractionalScale(WaylandWindow& wayland) {
    if (!wayland.fractionalScaleManager || !wayland.viewporter) return;
    wayland.viewport = wp_viewporter_get_viewport(wayland.viewporter, wayland.surface);
    wp_viewport_set_destination(wayland.viewport, FrameWidth, FrameHeight);
    wayland.fractionalScale =
        wp_fractional_scale_manager_v1_get_fractional_scale(wayland.fractionalScaleManager, wayland.surface);
    wp_fractional_scale_v1_add_listener(wayland.fractionalScale, &FractionalScaleListener, &wayland);
}

void OnLayerConfigure(void* data, zwlr_layer_surface_v1* layerSurface, uint32_t serial, uint32_t, uint32_t) {
    // The size asked for is the only one drawn; the acknowledgement goes with the next commit.
    zwlr_layer_surface_v1_ack_configure(layerSurface, serial);
    auto& wayland = *static_cast<WaylandWindow*>(data);
    if (!wayland.configured) wayland.repaintPending = true;
    wayland.configured = true;
}

void OnLayerClosed(void* data, zwlr_layer_surface_v1*) {
    static_cast<WaylandWindow*>(data)->quit = true;
}

const zwlr_layer_surface_v1_listener LayerSurfaceListener = {OnLayerConfigure, OnLayerClosed};

const WaylandOutput* CurrentOutput(const WaylandWindow& wayland) {
    if (wayland.surfaceOutput) return wayland.surfaceOutput;
    return wayland.outputs.empty() ? nullptr : wayland.outputs.front();
}

bool QuarterTurned(int32_t transform) {
    return transform == WL_OUTPUT_TRANSFORM_90 || transform == WL_OUTPUT_TRANSFORM_270 ||
           transform == WL_OUTPUT_TRANSFORM_FLIPPED_90 || transform == WL_OUTPUT_TRANSFORM_FLIPPED_270;
}

// A length of the output's mode in its logical pixels. wl_output gives only a whole
// scale (a fractional one rounded up); where the compositor scales fractionally, the
// surface's preferred scale on that output is the output's own.
int32_t OutputLogical(const WaylandWindow& wayland, const WaylandOutput& output, int32_t modeLength) {
    if (wayland.fractionalScale && wayland.surfaceOutput == &output)
        return static_cast<int32_t>(std::lround(modeLength / SurfaceScale(wayland)));
    return modeLength / output.scale;
}

}  // namespace

bool ConnectWayland(WaylandWindow& wayland) {
    wayland.display = wl_display_connect(nullptr);
    if (!wayland.display) return false;
    wayland.registry = wl_display_get_registry(wayland.display);
    wl_registry_add_listener(wayland.registry, &RegistryListener, &wayland);
    // The first round brings the globals, the second the outputs' modes and the seat's
    // capabilities.
    return wl_display_roundtrip(wayland.display) >= 0 && wl_display_roundtrip(wayland.display) >= 0;
}

bool HasLayerShell(const WaylandWindow& wayland) {
    return wayland.layerShell && wayland.compositor && wayland.shm;
}

bool CreateLayerSurface(WaylandWindow& wayland) {
    wayland.surface = wl_compositor_create_surface(wayland.compositor);
    wl_surface_add_listener(wayland.surface, &SurfaceListener, &wayland);
    AskForFractionalScale(wayland);
    const WaylandOutput* likely = CurrentOutput(wayland);
    if (!SetSurfaceScale(wayland, likely && !wayland.fractionalScale ? likely->scale : 1)) return false;
    LoadCursors(wayland);  // at the scale just set
    // No output named: the compositor puts the surface on the output it thinks best.
    wayland.layerSurface = zwlr_layer_shell_v1_get_layer_surface(
        wayland.layerShell, wayland.surface, nullptr, ZWLR_LAYER_SHELL_V1_LAYER_BOTTOM, Namespace);
    zwlr_layer_surface_v1_add_listener(wayland.layerSurface, &LayerSurfaceListener, &wayland);
    zwlr_layer_surface_v1_set_size(wayland.layerSurface, FrameWidth, FrameHeight);
    zwlr_layer_surface_v1_set_anchor(wayland.layerSurface,
                                     ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    // Where the compositor can give the keys on demand, a click on the surface gives
    // them; before version 4 the only other choice would take every key of the desktop.
    zwlr_layer_surface_v1_set_keyboard_interactivity(wayland.layerSurface,
                                                     wayland.layerShellVersion >= 4
                                                         ? ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_ON_DEMAND
                                                         : ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    SetLayerMargins(wayland, wayland.margins);
    wl_surface_commit(wayland.surface);
    while (!wayland.configured && !wayland.quit)
        if (wl_display_dispatch(wayland.display) < 0) return false;
    return wayland.configured && !wayland.quit;
}

int32_t OutputLogicalWidth(const WaylandWindow& wayland) {
    const WaylandOutput* output = CurrentOutput(wayland);
    if (!output) return 0;
    return OutputLogical(wayland, *output, QuarterTurned(output->transform) ? output->modeHeight : output->modeWidth);
}

int32_t OutputLogicalHeight(const WaylandWindow& wayland) {
    const WaylandOutput* output = CurrentOutput(wayland);
    if (!output) return 0;
    return OutputLogical(wayland, *output, QuarterTurned(output->transform) ? output->modeWidth : output->modeHeight);
}

int32_t ScreenWidth(const WaylandWindow& wayland) {
    constexpr int32_t UnknownOutputWidth = 1920;
    const int32_t width = OutputLogicalWidth(wayland);
    return width > 0 ? width : UnknownOutputWidth;
}

void SetLayerMargins(WaylandWindow& wayland, LayerMargins margins) {
    zwlr_layer_surface_v1_set_margin(wayland.layerSurface, margins.top, margins.right, 0, 0);
    wayland.margins = margins;
}

void CloseWayland(WaylandWindow& wayland) {
    if (!wayland.display) return;
    DestroyFrameBuffers(wayland.buffers);
    FreeCursors(wayland);
    ReleasePointer(wayland);
    ReleaseKeyboard(wayland);
    if (wayland.relativePointerManager) zwp_relative_pointer_manager_v1_destroy(wayland.relativePointerManager);
    if (wayland.fractionalScale) wp_fractional_scale_v1_destroy(wayland.fractionalScale);
    if (wayland.viewport) wp_viewport_destroy(wayland.viewport);
    if (wayland.fractionalScaleManager) wp_fractional_scale_manager_v1_destroy(wayland.fractionalScaleManager);
    if (wayland.viewporter) wp_viewporter_destroy(wayland.viewporter);
    if (wayland.layerSurface) zwlr_layer_surface_v1_destroy(wayland.layerSurface);
    if (wayland.surface) wl_surface_destroy(wayland.surface);
    for (WaylandOutput* output : wayland.outputs) {
        wl_output_destroy(output->output);
        delete output;
    }
    wayland.outputs.clear();
    if (wayland.seat) wl_seat_destroy(wayland.seat);
    // Before version 3 there is no destroy request: only our side is freed.
    if (wayland.layerShell && wayland.layerShellVersion >= 3) zwlr_layer_shell_v1_destroy(wayland.layerShell);
    else if (wayland.layerShell) wl_proxy_destroy(reinterpret_cast<wl_proxy*>(wayland.layerShell));
    if (wayland.shm) wl_shm_destroy(wayland.shm);
    if (wayland.compositor) wl_compositor_destroy(wayland.compositor);
    wl_registry_destroy(wayland.registry);
    wl_display_disconnect(wayland.display);
    wayland.display = nullptr;
}
