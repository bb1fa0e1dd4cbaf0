#include "platform/x11/x11_host.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/launch/autostart.h"
#include "platform/posix/local_clock.h"
#include "platform/posix/loop_timers.h"
#include "platform/posix/open_link.h"
#include "platform/x11/pointer.h"
#include "widget/display_scale.h"

void X11Host::RequestFrame() {
    x11.repaintPending = true;  // served once, before the loop waits again
}

void X11Host::SetHandCursor() {
    ShowHandCursor(x11);
}

void X11Host::StartRepeatTimer() {
    StartRepeat(x11.timers);
}

void X11Host::StopRepeatTimer() {
    StopRepeat(x11.timers);
}

void X11Host::StartTooltipTimer() {
    StartTooltip(x11.timers);
}

void X11Host::StopTooltipTimer() {
    StopTooltip(x11.timers);
}

void X11Host::StartMenuTimer() {
    StartMenuClose(x11.timers);
}

void X11Host::StopMenuTimer() {
    StopMenuClose(x11.timers);
}

void X11Host::CapturePointer() {
    x11.grabAsked = true;  // the grab's round trip waits until the press's frame is out
}

void X11Host::ReleasePointer() {
    UngrabPointer(x11);
}

void X11Host::OpenAddress(std::u16string_view address) {
    OpenLink(address);
}

void X11Host::BeginWindowMove() {
    BeginMove(x11);
}

void X11Host::ExitNow(int code) {
    _exit(code);  // no teardown: the server frees the window with the connection
}

LocalTime X11Host::Now() {
    return ReadLocalClock();
}

int32_t X11Host::ScreenWidth() {
    return DisplayWidth(x11.display, x11.screen);
}


Point X11Host::MoveToStartPlace() {
    const Point place = WindowPlace(ScreenWidth(), WindowScale(x11));
    const Point start{std::max(place.x, 0), place.y};
    XMoveWindow(x11.display, x11.window, start.x, start.y);
    return start;
}

bool X11Host::StartsAtLogin() {
    return AutostartEnabled();
}

void X11Host::SetStartAtLogin(bool on) {
    const std::string failure = on ? EnableAutostart() : DisableAutostart();
    if (!failure.empty()) std::fprintf(stderr, "veshtar-widget: %s\n", failure.c_str());
}
