// The almanac widget on an X11 desktop. Builds the context, makes sure one copy runs
// per user and display, restores the remembered settings, prepares the skin and fonts,
// makes the window and runs the loop until the window is closed.
#include "platform/x11/x11_widget.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "widget/app_context.h"
#include "widget/reminders.h"
#include "widget/settings.h"
#include "platform/cairo/canvas_font.h"
#include "platform/launch/translation.h"
#include "platform/posix/quit_signals.h"
#include "platform/x11/display_dpi.h"
#include "platform/x11/event_loop.h"
#include "platform/cairo/kept_frame.h"
#include "platform/x11/frame_render.h"
#include "platform/x11/instance_lock.h"
#include "platform/x11/monitors.h"
#include "platform/posix/holiday_lists.h"
#include "platform/posix/remembered_settings.h"
#include "platform/posix/settings_file.h"
#include "platform/x11/single_instance.h"
#include "platform/x11/x11_host.h"
#include "platform/x11/x11_window.h"
#include "platform/x11/x_errors.h"
#include "widget/display_scale.h"

namespace {

int Fail(std::string_view what) {
    std::fprintf(stderr, "veshtar-widget: %.*s\n", int(what.size()), what.data());
    return 1;
}

// Starts the context from the settings file (or, with --reset, from the defaults,
// written over the file at once); a file that cannot be read is left alone.
void RestoreRememberedSettings(AppContext& context, X11Host& host, X11Window& x11, bool reset, double scale) {
    const std::vector<Rect> monitors = MonitorRects(x11.display, x11.screen);
    if (reset) {
        ResetSettings(context, host, monitors, scale);
        return;
    }
    if (const auto settings = host.LoadSettings()) RestoreSettings(context, *settings, monitors, scale);
}


}  // namespace

int RunX11Widget(bool reset, bool remindNow, std::optional<double> scale) {
    X11Window x11;
    if (!OpenX11Display(x11)) {
        std::fprintf(stderr, "veshtar-widget: %s\n",
                     Format(Translated("cannot open display \"%s\""), {XDisplayName(nullptr)}).c_str());
        return 1;
    }
    InstallXErrorHandler();
    // The user's scale, else the desktop's, followed while the widget runs.
    x11.scaleChosen = scale.has_value();
    const double startScale = scale.value_or(DisplayScale(x11.display));

    AppContext context;
    X11Host host(x11, SettingsPath());
    ConstructAppContext(context, host.Now(), host.ScreenWidth(), startScale);

    // The lock decides which copy runs, race-free; without one (no private lock folder,
    // a file that is not ours) the selection alone tells, claimed under a server grab.
    const InstanceLock lock = TakeInstanceLock(DisplayString(x11.display));
    if (lock == InstanceLock::HeldByOther || (lock == InstanceLock::Unavailable && RunningCopyWindow(x11))) {
        if (Window other = AwaitRunningCopyWindow(x11)) {
            ActivateRunningCopy(x11, other);
            if (remindNow) AskRunningCopyToRemind(x11, other);  // it keeps the day reminded of
        }
        FreeAppContextLists(context);
        XCloseDisplay(x11.display);
        return 0;
    }

    RestoreRememberedSettings(context, host, x11, reset, startScale);
    context.holidays = LoadHolidayLists("veshtar-widget");

    KeptFrame frames(startScale);
    if (!frames.canvas->Complete()) return Fail(Translated("cannot decode the skin's images or make its fonts"));
    WarnIfChineseGlyphsMissing("veshtar-widget");
    x11.frames = &frames;
    if (!CreateWidgetWindow(x11, context.windowX, context.windowY)) {
        return Fail(x11.visual ? Translated("cannot create the window")
                               : Translated("the X screen has no 32-bit or 24-bit TrueColor visual to draw on"));
    }
    RenderAndShow(x11, context);  // the first frame gives the shape the window maps with
    XMapWindow(x11.display, x11.window);
    // Claimed once the window is mapped, so that a copy raising it never maps it early.
    if (!ClaimSingleInstance(x11) && lock == InstanceLock::Unavailable) {  // a copy without a lock won
        if (Window other = RunningCopyWindow(x11)) {
            ActivateRunningCopy(x11, other);
            if (remindNow) AskRunningCopyToRemind(x11, other);
        }
        FreeAppContextLists(context);
        CloseX11Window(x11);
        return 0;
    }
    x11.quitSignalFd = InstallQuitSignals();
    if (remindNow) RemindNow(context, host);
    RunEventLoop(x11, context, host);
    SaveChangedSettings(context, host);  // the changes of the last second

    FreeAppContextLists(context);
    CloseX11Window(x11);
    return 0;
}
