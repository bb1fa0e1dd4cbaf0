#include "platform/wayland/wayland_widget.h"

#include <cstdio>
#include <cstdlib>

#include <vector>

#include "widget/app_context.h"
#include "widget/reminders.h"
#include "widget/settings.h"
#include "platform/cairo/canvas_font.h"
#include "platform/launch/translation.h"
#include "platform/posix/quit_signals.h"
#include "platform/posix/holiday_lists.h"
#include "platform/posix/remembered_settings.h"
#include "platform/posix/settings_file.h"
#include "platform/wayland/event_loop.h"
#include "platform/wayland/frame_present.h"
#include "platform/wayland/instance_lock.h"
#include "platform/wayland/wayland_host.h"

namespace {

// Starts the context from the settings file (or, with --reset, from the defaults,
// written over the file at once), and places the surface by margins where the
// settings put its top left: pulled onto the output, as an X11 window onto its monitors.
void RestoreRememberedSettings(AppContext& context, WaylandHost& host, WaylandWindow& wayland, bool reset) {
    std::vector<Rect> outputs;
    if (OutputLogicalWidth(wayland) > 0 && OutputLogicalHeight(wayland) > 0)
        outputs.push_back(Rect{0, 0, OutputLogicalWidth(wayland), OutputLogicalHeight(wayland)});
    if (reset) {
        ResetSettings(context, host, outputs);
    } else if (const auto settings = host.LoadSettings()) {
        RestoreSettings(context, *settings, outputs);
    }
    wayland.margins = MarginsOfPlace(Point{context.windowX, context.windowY}, ScreenWidth(wayland));
}

}  // namespace

WaylandStatus ProbeWayland(WaylandWindow& wayland) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name) return WaylandStatus::NotSet;
    if (!ConnectWayland(wayland)) return WaylandStatus::NoAnswer;
    return HasLayerShell(wayland) ? WaylandStatus::LayerShell : WaylandStatus::NoLayerShell;
}

int RunWaylandWidget(WaylandWindow& wayland, bool reset, bool remindNow) {
    // The surface is 330 x 455 in the output's logical pixels at every scale: the place,
    // margins and settings are in those.
    AppContext context;
    WaylandHost host(wayland, SettingsPath());
    ConstructAppContext(context, host.Now(), ScreenWidth(wayland));
    wayland.context = &context;
    wayland.host = &host;

    // The lock is taken before the surface is made, so a second copy shows nothing.
    // A layer surface cannot be raised: the second copy only ends. Nothing else tells
    // whether a copy runs, so without the lock the widget does not start.
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const InstanceLock lock = TakeWaylandInstanceLock(display ? display : "");
    if (lock != InstanceLock::Taken) {
        if (lock == InstanceLock::Unavailable) {
            const std::string path = WaylandLockPath(display ? display : "");
            const std::string place =
                path.empty() ? std::string(Translated("/tmp/veshtar-UID is not a folder of this user's alone")) : path;
            std::fprintf(stderr, "veshtar-widget: %s\n",
                         Format(Translated("cannot take the lock that keeps one copy running: %s"), {place}).c_str());
        }
        FreeAppContextLists(context);
        CloseWayland(wayland);
        return lock == InstanceLock::HeldByOther ? 0 : 1;
    }

    RestoreRememberedSettings(context, host, wayland, reset);
    context.holidays = LoadHolidayLists("veshtar-widget");
    WaylandFrames frames;
    wayland.frames = &frames;
    int status = 0;
    if (!frames.kept.canvas->Complete()) {
        std::fprintf(stderr, "veshtar-widget: %s\n",
                     Translated("cannot decode the skin's images or make its fonts").data());
        status = 1;
    } else if (!CreateLayerSurface(wayland)) {
        if (!wayland.quit) {
            std::fprintf(stderr, "veshtar-widget: %s\n",
                         Translated("the Wayland compositor did not take the layer surface").data());
            status = 1;
        }
    } else {
        wayland.quitSignalFd = InstallQuitSignals();
        if (remindNow) RemindNow(context, host);
        if (!RunWaylandLoop(wayland, context)) {
            std::fprintf(stderr, "veshtar-widget: %s\n",
                         Translated("the connection to the Wayland compositor was lost").data());
            status = 1;
        }
        SaveChangedSettings(context, host);  // the changes of the last second
    }
    FreeAppContextLists(context);
    CloseWayland(wayland);
    return status;
}
