#include "platform/linux/backend_choice.h"

#include <string_view>

namespace {

constexpr char Usage[] = "use --backend wayland or --backend x11";

std::optional<Backend> BackendNamed(std::string_view name) {
    if (name == "wayland") return Backend::Wayland;
    if (name == "x11") return Backend::X11;
    return std::nullopt;
}

}  // namespace

WidgetArguments ParseWidgetArguments(int argc, const char* const* argv) {
    WidgetArguments arguments;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        std::string_view name;
        if (argument == "--backend") {
            if (i + 1 == argc) return {std::nullopt, std::string("--backend needs a window system: ") + Usage};
            name = argv[++i];
        } else if (argument.starts_with("--backend=")) {
            name = argument.substr(10);
        } else {
            return {std::nullopt, "unknown argument \"" + std::string(argument) + "\": " + Usage};
        }
        arguments.forced = BackendNamed(name);
        if (!arguments.forced) return {std::nullopt, "unknown window system \"" + std::string(name) + "\": " + Usage};
    }
    return arguments;
}

BackendChoice ChooseBackend(std::optional<Backend> forced, WaylandStatus wayland, bool x11DisplaySet) {
    if (forced == Backend::X11) {
        if (!x11DisplaySet) return {std::nullopt, "--backend x11: no X display (DISPLAY is not set)"};
        return {Backend::X11, ""};
    }
    if (forced == Backend::Wayland) {
        switch (wayland) {
            case WaylandStatus::LayerShell: return {Backend::Wayland, ""};
            case WaylandStatus::NotSet: return {std::nullopt, "--backend wayland: WAYLAND_DISPLAY is not set"};
            case WaylandStatus::NoAnswer:
                return {std::nullopt, "--backend wayland: no Wayland compositor answers on WAYLAND_DISPLAY"};
            case WaylandStatus::NoLayerShell:
                return {std::nullopt, "--backend wayland: the compositor offers no layer-shell (zwlr_layer_shell_v1)"};
        }
    }
    if (wayland == WaylandStatus::LayerShell) return {Backend::Wayland, ""};
    return {Backend::X11, ""};
}
