#include "platform/x11/single_instance.h"

#include <time.h>

#include "platform/x11/x11_window.h"

namespace {
constexpr long SourceApplication = 1;
constexpr int AwaitWindowMs = 3000;  // a copy that holds the lock maps its window well within this
constexpr int AwaitPollMs = 20;
}  // namespace

Window RunningCopyWindow(X11Window& x11) {
    return XGetSelectionOwner(x11.display, x11.atoms.instance);
}

Window AwaitRunningCopyWindow(X11Window& x11) {
    for (int waited = 0; waited < AwaitWindowMs; waited += AwaitPollMs) {
        if (Window other = RunningCopyWindow(x11)) return other;
        timespec pause{0, AwaitPollMs * 1'000'000L};
        nanosleep(&pause, nullptr);
    }
    return RunningCopyWindow(x11);
}

bool ClaimSingleInstance(X11Window& x11) {
    // The look and the claim as one step under the grab: of copies that start together
    // without the lock, exactly one finds the selection free, and none takes it from
    // the one that got it.
    XGrabServer(x11.display);
    if (XGetSelectionOwner(x11.display, x11.atoms.instance) == None)
        XSetSelectionOwner(x11.display, x11.atoms.instance, x11.window, CurrentTime);
    XUngrabServer(x11.display);
    return XGetSelectionOwner(x11.display, x11.atoms.instance) == x11.window;
}

void ActivateRunningCopy(X11Window& x11, Window other) {
    // Mapping restores a hidden window; without a window manager the raise is ours.
    XMapRaised(x11.display, other);
    if (WindowManagerSupports(x11, x11.atoms.netActiveWindow)) {
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = other;
        message.xclient.message_type = x11.atoms.netActiveWindow;
        message.xclient.format = 32;
        message.xclient.data.l[0] = SourceApplication;
        message.xclient.data.l[1] = CurrentTime;
        XSendEvent(x11.display, x11.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    }
    XSync(x11.display, False);
}

void AskRunningCopyToRemind(X11Window& x11, Window other) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = other;
    message.xclient.message_type = x11.atoms.remindNow;
    message.xclient.format = 32;
    XSendEvent(x11.display, other, False, NoEventMask, &message);
    XSync(x11.display, False);
}

void RefuseSelectionRequest(X11Window& x11, const XSelectionRequestEvent& request) {
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = None;  // the selection only marks the running copy
    reply.xselection.time = request.time;
    XSendEvent(x11.display, request.requestor, False, NoEventMask, &reply);
}
