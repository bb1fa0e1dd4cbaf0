#include "platform/x11/pointer.h"

#include "platform/x11/x11_window.h"

namespace {
constexpr long NetWmMoveResizeMove = 8;
constexpr long SourceApplication = 1;
constexpr unsigned PointerEvents = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
}  // namespace

void GrabPointer(X11Window& x11) {
    if (x11.wmMoving) return;  // the window manager holds the pointer for its move
    x11.pointerGrabbed = XGrabPointer(x11.display, x11.window, False, PointerEvents, GrabModeAsync, GrabModeAsync,
                                      None, None, x11.pressTime) == GrabSuccess;
}

void UngrabPointer(X11Window& x11) {
    x11.grabAsked = false;
    if (!x11.pointerGrabbed) return;
    XUngrabPointer(x11.display, CurrentTime);
    x11.pointerGrabbed = false;
}

void ShowHandCursor(X11Window& x11) {
    x11.handAsked = true;
    if (x11.handShown) return;
    XDefineCursor(x11.display, x11.window, x11.handCursor);
    x11.handShown = true;
}

void ResetCursorAfterMove(X11Window& x11) {
    if (x11.handShown && !x11.handAsked) {
        XDefineCursor(x11.display, x11.window, x11.arrowCursor);
        x11.handShown = false;
    }
    x11.handAsked = false;
}

void BeginMove(X11Window& x11) {
    if (WindowManagerSupports(x11, x11.atoms.netWmMoveResize)) {
        // The window manager takes the pointer; ours, and the implicit grab of the
        // press, must be gone first.
        XUngrabPointer(x11.display, CurrentTime);
        x11.pointerGrabbed = false;
        XEvent message{};
        message.xclient.type = ClientMessage;
        message.xclient.window = x11.window;
        message.xclient.message_type = x11.atoms.netWmMoveResize;
        message.xclient.format = 32;
        message.xclient.data.l[0] = x11.pressRootX;
        message.xclient.data.l[1] = x11.pressRootY;
        message.xclient.data.l[2] = NetWmMoveResizeMove;
        message.xclient.data.l[3] = Button1;
        message.xclient.data.l[4] = SourceApplication;
        XSendEvent(x11.display, x11.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
        x11.wmMoving = true;
        return;
    }
    Window child;
    XTranslateCoordinates(x11.display, x11.window, x11.root, 0, 0, &x11.moveStartWindowX, &x11.moveStartWindowY,
                          &child);
    x11.ownMoving = true;
    if (!x11.pointerGrabbed) GrabPointer(x11);
}

void FollowOwnMove(X11Window& x11, int rootX, int rootY) {
    XMoveWindow(x11.display, x11.window, x11.moveStartWindowX + rootX - x11.pressRootX,
                x11.moveStartWindowY + rootY - x11.pressRootY);
}

void EndOwnMove(X11Window& x11) {
    x11.ownMoving = false;
    UngrabPointer(x11);
}
