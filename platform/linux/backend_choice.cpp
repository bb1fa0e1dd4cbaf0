#include "platform/linux/backend_choice.h"

#include <string_view>

#include "platform/launch/translation.h"

namespace {

// No window system: the one line that says why.
BackendChoice Refused(std::string_view line) { return {std::nullopt, std::string(line)}; }

}  // namespace

std::optional<Backend> BackendNamed(std::string_view name) {
    if (name == "wayland") return Backend::Wayland;
    if (name == "x11") return Backend::X11;
    return std::nullopt;
}

BackendChoice ChooseBackend(std::optional<Backend> forced, WaylandStatus wayland, bool x11DisplaySet) {
    if (forced == Backend::X11) {
        if (!x11DisplaySet) return Refused(Translated("--backend x11: no X display (DISPLAY is not set)"));
        return {Backend::X11, ""};
    }
    if (forced == Backend::Wayland) {
        switch (wayland) {
            case WaylandStatus::LayerShell: return {Backend::Wayland, ""};
            case WaylandStatus::NotSet: return Refused(Translated("--backend wayland: WAYLAND_DISPLAY is not set"));
            case WaylandStatus::NoAnswer:
                return Refused(Translated("--backend wayland: no Wayland compositor answers on WAYLAND_DISPLAY"));
            case WaylandStatus::NoLayerShell:
                return Refused(
                    Translated("--backend wayland: the compositor offers no layer-shell (zwlr_layer_shell_v1)"));
        }
    }
    if (wayland == WaylandStatus::LayerShell) return {Backend::Wayland, ""};
    return {Backend::X11, ""};
}
