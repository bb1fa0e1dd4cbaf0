#include "platform/x11/x11_host.h"

#include <unistd.h>

#include "platform/x11/pointer.h"
#include "widget/display_scale.h"

void X11Host::RequestFrame() {
    x11.repaintPending = true;  // served once, before the loop waits again
    x11.clockOnly = false;
}

void X11Host::RequestClockFrame() {
    if (!x11.repaintPending) x11.clockOnly = true;
    x11.repaintPending = true;
}

void X11Host::SetHandCursor() {
    ShowHandCursor(x11);
}

void X11Host::CapturePointer() {
    x11.grabAsked = true;  // the grab's round trip waits until the press's frame is out
}

void X11Host::ReleasePointer() {
    UngrabPointer(x11);
}

void X11Host::BeginWindowMove() {
    BeginMove(x11);
}

void X11Host::ExitNow(int code) {
    _exit(code);  // no teardown: the server frees the window with the connection
}

int32_t X11Host::ScreenWidth() {
    return DisplayWidth(x11.display, x11.screen);
}

Point X11Host::MoveToStartPlace() {
    const Point start = WindowPlace(ScreenWidth(), WindowScale(x11));
    XMoveWindow(x11.display, x11.window, start.x, start.y);
    return start;
}
