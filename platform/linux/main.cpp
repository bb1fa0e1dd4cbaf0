// veshtar-widget: the almanac widget on a Linux desktop, as a layer surface where the
// Wayland compositor offers layer-shell, else as an X11 window (through Xwayland on
// GNOME). `--backend wayland|x11` forces one.
#include <cstdio>
#include <cstdlib>

#include "platform/linux/backend_choice.h"
#include "platform/wayland/wayland_widget.h"
#include "platform/x11/x11_widget.h"

int main(int argc, char** argv) {
    const WidgetArguments arguments = ParseWidgetArguments(argc, argv);
    if (!arguments.error.empty()) {
        std::fprintf(stderr, "veshtar-widget: %s\n", arguments.error.c_str());
        return 2;
    }
    WaylandWindow wayland;
    const WaylandStatus offer = arguments.forced == Backend::X11 ? WaylandStatus::NotSet : ProbeWayland(wayland);
    const char* x11Display = std::getenv("DISPLAY");
    const BackendChoice choice = ChooseBackend(arguments.forced, offer, x11Display && *x11Display);
    if (choice.backend == Backend::Wayland) return RunWaylandWidget(wayland);
    CloseWayland(wayland);
    if (!choice.backend) {
        std::fprintf(stderr, "veshtar-widget: %s\n", choice.error.c_str());
        return 1;
    }
    return RunX11Widget();
}
