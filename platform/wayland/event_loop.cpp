#include "platform/wayland/event_loop.h"

#include <poll.h>

#include <cerrno>

#include "platform/posix/loop_timers.h"
#include "platform/posix/quit_signals.h"
#include "platform/wayland/frame_present.h"
#include "platform/wayland/wayland_window.h"

bool RunWaylandLoop(WaylandWindow& wayland, AppContext& context) {
    wl_display* display = wayland.display;
    pollfd waitOn[] = {{wl_display_get_fd(display), POLLIN, 0}, {wayland.quitSignalFd, POLLIN, 0}};
    ScheduleClock(wayland.timers);
    while (!wayland.quit) {
        // Events already read are handled first; then this thread may read the socket.
        while (wl_display_prepare_read(display) != 0)
            if (wl_display_dispatch_pending(display) < 0) return false;
        if (!wayland.quit) {
            RunDueTimers(wayland.timers, context, *wayland.host);
            if (wayland.repaintPending) RenderAndPresent(wayland, context);
        }
        if (wayland.quit) {
            wl_display_cancel_read(display);
            break;
        }
        // Requests go out before the wait; a full socket is waited on as well.
        waitOn[0].events = POLLIN;
        if (wl_display_flush(display) < 0) {
            if (errno != EAGAIN) {
                wl_display_cancel_read(display);
                return false;
            }
            waitOn[0].events |= POLLOUT;
        }
        // A negative descriptor (no signal pipe) is skipped by poll.
        int ready = poll(waitOn, 2, NextTimeoutMs(wayland.timers));
        if (ready > 0 && (waitOn[0].revents & (POLLIN | POLLERR | POLLHUP))) {
            if (wl_display_read_events(display) < 0) return false;
        } else {
            wl_display_cancel_read(display);
        }
        if (ready > 0 && (waitOn[1].revents & POLLIN) && TakeQuitSignal(wayland.quitSignalFd)) wayland.quit = true;
        if (wl_display_dispatch_pending(display) < 0) return false;
    }
    wl_display_flush(display);
    return true;
}
