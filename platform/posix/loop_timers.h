// The widget's timers as deadlines of a poll loop: the clock just after each whole
// second of the wall clock, the auto-repeat every 100 ms of the monotonic clock from
// an arrow press to the release, and the one-shot waits of a day's tooltip and of the
// menu's close.
#pragma once
#include <ctime>

struct AppContext;
class Host;

struct LoopTimers {
    timespec clockDeadline{};   // CLOCK_REALTIME
    bool repeatRunning = false;
    timespec repeatDeadline{};  // CLOCK_MONOTONIC
    bool tooltipRunning = false;
    timespec tooltipDeadline{}; // CLOCK_MONOTONIC
    bool menuRunning = false;
    timespec menuDeadline{};    // CLOCK_MONOTONIC
};

void ScheduleClock(LoopTimers& timers);
void StartRepeat(LoopTimers& timers);  // restarts a running one
void StopRepeat(LoopTimers& timers);
void StartTooltip(LoopTimers& timers);  // one tick after TooltipDelayMs; restarts a running one
void StopTooltip(LoopTimers& timers);
void StartMenuClose(LoopTimers& timers);  // one tick after MenuCloseDelayMs; restarts a running one
void StopMenuClose(LoopTimers& timers);
// Runs the ticks that are due (OnTimer with the timer's id).
void RunDueTimers(LoopTimers& timers, AppContext& context, Host& host);
// Milliseconds until the next deadline, for poll.
int NextTimeoutMs(const LoopTimers& timers);
