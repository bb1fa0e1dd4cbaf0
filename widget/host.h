// What the portable widget asks of its window: frames, timers, the cursor, the pointer
// capture, the browser, the window move, the clock, the settings file, the start at
// login and the desktop's notifications. A frame is asked for like the rest and drawn
// by the platform once the handler has returned, never from inside it.
// Each platform's window implements it; the tests use a recording fake.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "widget/geometry.h"

struct LocalTime {
    uint16_t year;
    uint16_t month;
    uint16_t day;
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
};

// A desktop notification, its texts in UTF-8: a one-line title and a body of lines.
struct Notification {
    std::string title;
    std::string body;
    bool critical = false;  // urgent: the days of the most severe class
};

class Host {
public:
    virtual ~Host() = default;

    // A frame of the state as the handler leaves it, drawn by the platform's loop once
    // the handler has returned; requests before that frame make one frame.
    virtual void RequestFrame() = 0;
    // A frame in which only the clock's text changed, from a tick that changed nothing
    // else: a platform may replace that text in the frame it shows (FrameKeeper::TickClock)
    // rather than build the frame anew. A RequestFrame of the same turn wins.
    virtual void RequestClockFrame() { RequestFrame(); }
    virtual void SetHandCursor() = 0;            // until the next pointer move
    virtual void StartRepeatTimer() = 0;         // RepeatPeriodMs ticks; restarts a running one
    virtual void StopRepeatTimer() = 0;
    virtual void StartTooltipTimer() = 0;        // one tick after TooltipDelayMs; restarts a running one
    virtual void StopTooltipTimer() = 0;
    virtual void StartMenuTimer() = 0;           // one tick after MenuCloseDelayMs; restarts a running one
    virtual void StopMenuTimer() = 0;
    virtual void CapturePointer() = 0;           // pointer events reach the widget until released
    virtual void ReleasePointer() = 0;
    virtual void OpenAddress(std::u16string_view address) = 0;  // in the user's browser
    virtual void BeginWindowMove() = 0;          // the window follows the pointer until release
    [[noreturn]] virtual void ExitNow(int code) = 0;  // ends the process, no teardown
    virtual LocalTime Now() = 0;                 // the local clock
    // Replaces the settings file with the text, whole or not at all (a temporary file in
    // its folder, renamed over it). A failure never stops the widget. False when the
    // write failed and a later one may succeed; true when written, or when this run
    // keeps no file (nowhere to keep it, or a file that is left alone).
    virtual bool SaveSettings(std::string_view text) = 0;
    // Moves the window to where a widget without settings starts; returns that place,
    // the top left in the screen pixels the settings keep.
    virtual Point MoveToStartPlace() = 0;
    // The user's start at login of the widget (an XDG autostart entry, a Run value).
    virtual bool StartsAtLogin() = 0;
    // Switches it; a failure is told where the platform tells its errors and leaves
    // the switch as it was.
    virtual void SetStartAtLogin(bool on) = 0;
    // Shows a desktop notification once, with the widget's name and icon and no sound of
    // its own. Where no notification service answers, the platform says so once on
    // stderr; the widget goes on.
    virtual void ShowNotification(const Notification& notification) = 0;
};
