#include "platform/x11/event_loop.h"

#include <poll.h>

#include <array>

#include "app/timers.h"
#include "platform/x11/deadlines.h"
#include "platform/x11/frame_render.h"
#include "ui/host.h"
#include "platform/x11/pointer.h"
#include "platform/x11/quit_signals.h"
#include "platform/x11/single_instance.h"
#include "platform/x11/x11_window.h"
#include "ui/input/input.h"

namespace {

using EventHandler = void (*)(X11Window&, AppContext&, Host&, XEvent&);

// The server lost part of the window's picture: the next frame is put whole.
void OnExpose(X11Window& x11, AppContext&, Host&, XEvent&) {
    x11.frames->hasShown = false;
    x11.repaintPending = true;
}

void OnMotion(X11Window& x11, AppContext& context, Host& host, XEvent& event) {
    if (x11.ownMoving) {
        FollowOwnMove(x11, event.xmotion.x_root, event.xmotion.y_root);
        return;
    }
    OnMouseMove(context, host, Point{event.xmotion.x, event.xmotion.y});
    ResetCursorAfterMove(x11);
}

void OnPress(X11Window& x11, AppContext& context, Host& host, XEvent& event) {
    if (event.xbutton.button != Button1) return;
    x11.pressRootX = event.xbutton.x_root;
    x11.pressRootY = event.xbutton.y_root;
    x11.pressTime = event.xbutton.time;
    x11.wmMoving = false;
    OnButtonDown(context, host, Point{event.xbutton.x, event.xbutton.y});
}

void OnRelease(X11Window& x11, AppContext& context, Host& host, XEvent& event) {
    if (event.xbutton.button != Button1) return;
    if (x11.ownMoving) {  // a move eats its release, as the window manager's does
        EndOwnMove(x11);
        return;
    }
    OnButtonUp(context, host, Point{event.xbutton.x, event.xbutton.y});
    UngrabPointer(x11);  // whatever the handler did, no grab outlives the button
}

void OnClientMessage(X11Window& x11, AppContext&, Host&, XEvent& event) {
    if (event.xclient.message_type == x11.atoms.wmProtocols &&
        static_cast<Atom>(event.xclient.data.l[0]) == x11.atoms.wmDeleteWindow)
        x11.quit = true;
}

void OnDestroy(X11Window& x11, AppContext&, Host&, XEvent& event) {
    if (event.xdestroywindow.window == x11.window) x11.quit = true;
}

void OnSelectionRequest(X11Window& x11, AppContext&, Host&, XEvent& event) {
    RefuseSelectionRequest(x11, event.xselectionrequest);
}

constexpr std::array<EventHandler, LASTEvent> MakeHandlers() {
    std::array<EventHandler, LASTEvent> handlers{};
    handlers[Expose] = OnExpose;
    handlers[MotionNotify] = OnMotion;
    handlers[ButtonPress] = OnPress;
    handlers[ButtonRelease] = OnRelease;
    handlers[ClientMessage] = OnClientMessage;
    handlers[DestroyNotify] = OnDestroy;
    handlers[SelectionRequest] = OnSelectionRequest;
    return handlers;
}

constexpr std::array<EventHandler, LASTEvent> Handlers = MakeHandlers();

void ScheduleClock(X11Window& x11) {
    x11.clockDeadline = NextClockDeadline(ClockNow(CLOCK_REALTIME));
}

void RunDueTimers(X11Window& x11, AppContext& context, Host& host) {
    timespec wall = ClockNow(CLOCK_REALTIME);
    // A wall clock set back leaves the deadline far ahead: aim at the next second again.
    if (PollTimeoutMs(wall, x11.clockDeadline) > 1000 + ClockTickLateNs / 1'000'000) ScheduleClock(x11);
    if (NotBefore(wall, x11.clockDeadline)) {
        OnTimer(context, host, ClockTimerId);
        ScheduleClock(x11);
    }
    if (!x11.repeatRunning) return;
    timespec now = ClockNow(CLOCK_MONOTONIC);
    if (!NotBefore(now, x11.repeatDeadline)) return;
    x11.repeatDeadline = AddMilliseconds(x11.repeatDeadline, RepeatPeriodMs);
    if (NotBefore(now, x11.repeatDeadline)) x11.repeatDeadline = AddMilliseconds(now, RepeatPeriodMs);
    OnTimer(context, host, RepeatTimerId);
}

int NextTimeoutMs(X11Window& x11) {
    int timeout = PollTimeoutMs(ClockNow(CLOCK_REALTIME), x11.clockDeadline);
    if (x11.repeatRunning) {
        int repeat = PollTimeoutMs(ClockNow(CLOCK_MONOTONIC), x11.repeatDeadline);
        if (repeat < timeout) timeout = repeat;
    }
    return timeout;
}

}  // namespace

void RunEventLoop(X11Window& x11, AppContext& context, Host& host) {
    pollfd waitOn[] = {{ConnectionNumber(x11.display), POLLIN, 0}, {x11.quitSignalFd, POLLIN, 0}};
    ScheduleClock(x11);
    while (!x11.quit) {
        while (!x11.quit && XPending(x11.display)) {
            XEvent event;
            XNextEvent(x11.display, &event);
            if (event.type < LASTEvent && Handlers[event.type]) {
                Handlers[event.type](x11, context, host, event);
            } else if (OnCompositorEvent(x11, event)) {
                // The shapes change and, where the compositor went, the window's picture
                // is lost: the next frame is put whole.
                x11.frames->hasShown = false;
                x11.repaintPending = true;
            }
        }
        if (x11.quit) break;
        RunDueTimers(x11, context, host);
        if (x11.repaintPending) RenderAndShow(x11, context);
        if (XPending(x11.display)) continue;  // flushes our requests; events may have come meanwhile
        // A negative descriptor (no pipe) is skipped by poll.
        if (poll(waitOn, 2, NextTimeoutMs(x11)) > 0 && (waitOn[1].revents & POLLIN))
            x11.quit = TakeQuitSignal(x11.quitSignalFd);
    }
}
