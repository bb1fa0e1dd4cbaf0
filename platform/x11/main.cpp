// veshtar-widget: the almanac widget on an X11 desktop. Builds the context, makes
// sure one copy runs per user and display, prepares the skin and fonts, makes the
// window and runs the loop until the window is closed.
#include <cstdio>

#include "app/app_context.h"
#include "platform/cairo/canvas_font.h"
#include "platform/x11/event_loop.h"
#include "platform/x11/frame_render.h"
#include "platform/x11/instance_lock.h"
#include "platform/x11/quit_signals.h"
#include "platform/x11/single_instance.h"
#include "platform/x11/x11_host.h"
#include "platform/x11/x11_window.h"
#include "platform/x11/x_errors.h"

namespace {

int Fail(const char* what) {
    std::fprintf(stderr, "veshtar-widget: %s\n", what);
    return 1;
}

}  // namespace

int main() {
    X11Window x11;
    if (!OpenX11Display(x11)) {
        std::fprintf(stderr, "veshtar-widget: cannot open display \"%s\"\n", XDisplayName(nullptr));
        return 1;
    }
    InstallXErrorHandler();

    AppContext context;
    X11Host host(x11, context);
    ConstructAppContext(context, host);

    // The lock decides which copy runs, race-free; without a lock file the selection
    // alone has to tell.
    const InstanceLock lock = TakeInstanceLock(DisplayString(x11.display));
    if (lock == InstanceLock::HeldByOther || (lock == InstanceLock::Unavailable && RunningCopyWindow(x11))) {
        if (Window other = AwaitRunningCopyWindow(x11)) ActivateRunningCopy(x11, other);
        FreeAppContextLists(context);
        XCloseDisplay(x11.display);
        return 0;
    }

    FrameRenderer frames;
    if (!frames.canvas.Complete()) return Fail("cannot decode the skin's images or make its fonts");
    WarnIfChineseGlyphsMissing("veshtar-widget");
    x11.frames = &frames;
    if (!CreateWidgetWindow(x11, context.windowX, context.windowY)) {
        return Fail(x11.visual ? "cannot create the window"
                               : "the X screen has no 32-bit or 24-bit TrueColor visual to draw on");
    }
    RenderAndShow(x11, context);  // the first frame gives the shape the window maps with
    XMapWindow(x11.display, x11.window);
    // Claimed once the window is mapped, so that a copy raising it never maps it early.
    if (!ClaimSingleInstance(x11) && lock == InstanceLock::Unavailable) {  // a copy without a lock won
        if (Window other = RunningCopyWindow(x11)) ActivateRunningCopy(x11, other);
        FreeAppContextLists(context);
        CloseX11Window(x11);
        return 0;
    }
    x11.quitSignalFd = InstallQuitSignals();
    RunEventLoop(x11, context, host);

    FreeAppContextLists(context);
    CloseX11Window(x11);
    return 0;
}
