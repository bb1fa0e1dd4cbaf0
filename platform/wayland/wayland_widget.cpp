#include "platform/wayland/wayland_widget.h"

#include <cstdio>
#include <cstdlib>

#include "app/app_context.h"
#include "platform/cairo/canvas_font.h"
#include "platform/posix/quit_signals.h"
#include "platform/wayland/event_loop.h"
#include "platform/wayland/frame_present.h"
#include "platform/wayland/instance_lock.h"
#include "platform/wayland/wayland_host.h"

WaylandStatus ProbeWayland(WaylandWindow& wayland) {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name) return WaylandStatus::NotSet;
    if (!ConnectWayland(wayland)) return WaylandStatus::NoAnswer;
    return HasLayerShell(wayland) ? WaylandStatus::LayerShell : WaylandStatus::NoLayerShell;
}

int RunWaylandWidget(WaylandWindow& wayland) {
    AppContext context;
    WaylandHost host(wayland, context);
    ConstructAppContext(context, host);
    wayland.context = &context;
    wayland.host = &host;

    // The lock is taken before the surface is made, so a second copy shows nothing.
    // A layer surface cannot be raised: the second copy only ends.
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (TakeWaylandInstanceLock(display ? display : "") == InstanceLock::HeldByOther) {
        FreeAppContextLists(context);
        CloseWayland(wayland);
        return 0;
    }

    WaylandFrames frames;
    wayland.frames = &frames;
    int status = 0;
    if (!frames.canvas.Complete()) {
        std::fprintf(stderr, "veshtar-widget: cannot decode the skin's images or make its fonts\n");
        status = 1;
    } else if (!CreateLayerSurface(wayland)) {
        if (!wayland.quit) {
            std::fprintf(stderr, "veshtar-widget: the Wayland compositor did not take the layer surface\n");
            status = 1;
        }
    } else {
        wayland.quitSignalFd = InstallQuitSignals();
        if (!RunWaylandLoop(wayland, context)) {
            std::fprintf(stderr, "veshtar-widget: the connection to the Wayland compositor was lost\n");
            status = 1;
        }
    }
    FreeAppContextLists(context);
    CloseWayland(wayland);
    return status;
}
