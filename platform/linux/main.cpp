// veshtar-widget: the almanac widget on a Linux desktop, as a layer surface where the
// Wayland compositor offers layer-shell, else as an X11 window (through Xwayland on
// GNOME). `--backend wayland|x11` forces one; the other options only report or switch
// start at login.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/launch/translation.h"
#include "platform/launch/widget_command_line.h"
#include "platform/linux/backend_choice.h"
#include "platform/posix/standard_fds.h"
#include "platform/wayland/wayland_widget.h"
#include "platform/x11/x11_widget.h"
#include "widget/display_scale.h"

int main(int argc, char** argv) {
    OpenClosedStandardFds();
    StartTranslation();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const WidgetCommand command = ParseWidgetArguments(args, true);
    if (auto status = RunWidgetCommand(command)) return *status;
    const ScaleChoice scale = ChooseScale(command.scale, std::getenv("VESHTAR_SCALE"));
    if (!scale.error.Empty()) {
        ReportWidgetError(TranslatedMessage(scale.error));
        return 2;
    }
    const std::optional<Backend> forced = BackendNamed(command.backend);  // the parser took only known names
    WaylandWindow wayland;
    const WaylandStatus offer = forced == Backend::X11 ? WaylandStatus::NotSet : ProbeWayland(wayland);
    const char* x11Display = std::getenv("DISPLAY");
    const BackendChoice choice = ChooseBackend(forced, offer, x11Display && *x11Display);
    // On Wayland the output's scale decides; --scale and VESHTAR_SCALE are for X11.
    if (choice.backend == Backend::Wayland) return RunWaylandWidget(wayland, command.reset, command.remindNow);
    CloseWayland(wayland);
    if (!choice.backend) {
        std::fprintf(stderr, "veshtar-widget: %s\n", choice.error.c_str());
        return 1;
    }
    return RunX11Widget(command.reset, command.remindNow, scale.scale);
}
