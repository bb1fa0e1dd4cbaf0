#include "platform/x11/event_loop.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <array>

#include "widget/reminders.h"
#include "widget/settings.h"
#include "widget/timers.h"
#include "platform/posix/loop_timers.h"
#include "platform/x11/display_dpi.h"
#include "platform/x11/event_queue.h"
#include "platform/x11/frame_render.h"
#include "widget/host.h"
#include "platform/x11/pointer.h"
#include "platform/posix/quit_signals.h"
#include "platform/posix/widget_keys.h"
#include "platform/x11/single_instance.h"
#include "platform/x11/x11_window.h"
#include "widget/display_scale.h"
#include "widget/input/input.h"

namespace {

using EventHandler = void (*)(X11Window&, AppContext&, Host&, XEvent&);

// The server lost part of the window's picture: the next frame is put whole.
void OnExpose(X11Window& x11, AppContext&, Host&, XEvent&) {
    RepaintWhole(x11);
}

// The pointer's place in an event, in units of the frame: the one conversion every
// pointer handler's position goes through.
Point PointerAt(const X11Window& x11, int x, int y) {
    return ToUnits(Point{x, y}, WindowScale(x11));
}

void OnMotion(X11Window& x11, AppContext& context, Host& host, XEvent& event) {
    if (x11.ownMoving) {
        FollowOwnMove(x11, event.xmotion.x_root, event.xmotion.y_root);
        return;
    }
    OnMouseMove(context, host, PointerAt(x11, event.xmotion.x, event.xmotion.y));
    ResetCursorAfterMove(x11);
}

// Buttons 4 and 5 are the wheel's notches, up and down.
constexpr unsigned WheelUp = 4;
constexpr unsigned WheelDown = 5;

// The pointer went to another window, or the window manager took it for a move. The
// hand, if shown, goes too, so that coming back elsewhere shows the arrow.
void OnLeave(X11Window& x11, AppContext& context, Host& host, XEvent&) {
    OnPointerLeave(context, host);
    x11.handAsked = false;
    ResetCursorAfterMove(x11);
}

void OnPress(X11Window& x11, AppContext& context, Host& host, XEvent& event) {
    const Point point = PointerAt(x11, event.xbutton.x, event.xbutton.y);
    if (event.xbutton.button == WheelUp || event.xbutton.button == WheelDown) {
        OnMouseWheel(context, host, point, event.xbutton.button == WheelUp ? -1 : 1,
                     (event.xbutton.state & ShiftMask) != 0);
        return;
    }
    if (event.xbutton.button != Button1 && event.xbutton.button != Button3) return;
    // A click gives the widget the keyboard, for the navigation and the menu's keys.
    XSetInputFocus(x11.display, x11.window, RevertToParent, event.xbutton.time);
    if (event.xbutton.button == Button3) {
        OpenMenu(context, host, point);
        return;
    }
    x11.pressRootX = event.xbutton.x_root;
    x11.pressRootY = event.xbutton.y_root;
    x11.pressTime = event.xbutton.time;
    x11.wmMoving = false;
    OnButtonDown(context, host, point);
    // The press's frame is put first, then the pointer grabbed: the grab waits for the
    // server's answer, and the frame should not.
    if (x11.repaintPending) RenderAndShow(x11, context);
    if (x11.grabAsked) {
        x11.grabAsked = false;
        GrabPointer(x11);
    }
}

void OnRelease(X11Window& x11, AppContext& context, Host& host, XEvent& event) {
    if (event.xbutton.button != Button1) return;
    if (x11.ownMoving) {  // a move eats its release, as the window manager's does
        EndOwnMove(x11);
        return;
    }
    OnButtonUp(context, host, PointerAt(x11, event.xbutton.x, event.xbutton.y));
    UngrabPointer(x11);  // whatever the handler did, no grab outlives the button
}

void OnKey(X11Window&, AppContext& context, Host& host, XEvent& event) {
    const KeySym symbol = XLookupKeysym(&event.xkey, 0);
    if (const auto key = WidgetKeyOf(static_cast<uint32_t>(symbol), (event.xkey.state & ShiftMask) != 0))
        OnKeyDown(context, host, *key);
}

void OnClientMessage(X11Window& x11, AppContext& context, Host& host, XEvent& event) {
    if (event.xclient.message_type == x11.atoms.wmProtocols &&
        static_cast<Atom>(event.xclient.data.l[0]) == x11.atoms.wmDeleteWindow)
        x11.quit = true;
    if (event.xclient.message_type == x11.atoms.remindNow) RemindNow(context, host);
}

void OnDestroy(X11Window& x11, AppContext&, Host&, XEvent& event) {
    if (event.xdestroywindow.window == x11.window) x11.quit = true;
}

// The window's place on the root, wherever a window manager has put its frame: the
// settings remember it. Without a compositing manager the desktop under a moved window
// is another, and the next frame is put whole. The root's own ConfigureNotify tells
// of a change of the screen or its monitors.
void OnConfigure(X11Window& x11, AppContext& context, Host&, XEvent& event) {
    if (OnScreenChangeEvent(x11, event)) return;
    if (event.xconfigure.window != x11.window) return;
    int x = 0, y = 0;
    Window child;
    if (!XTranslateCoordinates(x11.display, x11.window, x11.root, 0, 0, &x, &y, &child)) return;
    if (x == x11.rootX && y == x11.rootY) return;
    x11.rootX = x;
    x11.rootY = y;
    OnWindowMoved(context, Point{x, y});
    if (x11.shapeComposited) return;  // the compositing manager blends the frame where it is
    RepaintWhole(x11);
}

// A wallpaper tool set another picture, or drew the same one anew; or the session's
// resources changed, and with them perhaps Xft.dpi.
void OnProperty(X11Window& x11, AppContext&, Host&, XEvent& event) {
    if (event.xproperty.window != x11.root) return;
    if (event.xproperty.atom == XA_RESOURCE_MANAGER) {
        if (x11.scaleChosen) return;
        const double scale = DisplayScale(x11.display);
        if (scale != WindowScale(x11)) SetWindowScale(x11, scale);
        return;
    }
    if (event.xproperty.atom != x11.atoms.rootPixmap && event.xproperty.atom != x11.atoms.esetrootPixmap) return;
    ForgetDesktopUnder(x11.desktop);
    RepaintWhole(x11);
}

void OnSelectionRequest(X11Window& x11, AppContext&, Host&, XEvent& event) {
    RefuseSelectionRequest(x11, event.xselectionrequest);
}

constexpr std::array<EventHandler, LASTEvent> MakeHandlers() {
    std::array<EventHandler, LASTEvent> handlers{};
    handlers[Expose] = OnExpose;
    handlers[MotionNotify] = OnMotion;
    handlers[LeaveNotify] = OnLeave;
    handlers[ButtonPress] = OnPress;
    handlers[ButtonRelease] = OnRelease;
    handlers[KeyPress] = OnKey;
    handlers[ConfigureNotify] = OnConfigure;
    handlers[ClientMessage] = OnClientMessage;
    handlers[DestroyNotify] = OnDestroy;
    handlers[PropertyNotify] = OnProperty;
    handlers[SelectionRequest] = OnSelectionRequest;
    return handlers;
}

constexpr std::array<EventHandler, LASTEvent> Handlers = MakeHandlers();

}  // namespace

void RunEventLoop(X11Window& x11, AppContext& context, Host& host) {
    pollfd waitOn[] = {{ConnectionNumber(x11.display), POLLIN, 0}, {x11.quitSignalFd, POLLIN, 0}};
    ScheduleClock(x11.timers);
    // The connection is read at the top only when poll found something on it (or at the
    // start): the XPending before the wait read all there was, so an idle tick's wakeup
    // asks the socket nothing before its frame.
    bool readable = true;
    while (!x11.quit) {
        while (!x11.quit && (readable ? PendingEvents(x11) : XEventsQueued(x11.display, QueuedAlready)) > 0) {
            XEvent event;
            XNextEvent(x11.display, &event);
            if (event.type < LASTEvent && Handlers[event.type]) {
                Handlers[event.type](x11, context, host, event);
            } else if (!OnScreenChangeEvent(x11, event) && OnCompositorEvent(x11, event)) {
                // The shapes change and, where the compositor went, the window's picture
                // is lost: the next frame is put whole.
                RepaintWhole(x11);
            }
        }
        if (x11.quit) break;
        RunDueTimers(x11.timers, context, host);
        if (x11.repaintPending) RenderAndShow(x11, context);
        readable = false;
        // An idle tick's put is written without reading; anything else is flushed by
        // XPending, which hands over the events that came meanwhile.
        if (!FlushedWithNothingUnread(x11) && PendingEvents(x11)) continue;
        // A negative descriptor (no pipe) is skipped by poll.
        const int ready = poll(waitOn, 2, NextTimeoutMs(x11.timers));
        if (ready <= 0) continue;
        readable = (waitOn[0].revents & (POLLIN | POLLERR | POLLHUP)) != 0;
        if (waitOn[1].revents & POLLIN) x11.quit = TakeQuitSignal(x11.quitSignalFd);
    }
}
