#include "platform/posix/loop_timers.h"

#include "widget/timers.h"
#include "platform/posix/deadlines.h"

void ScheduleClock(LoopTimers& timers) {
    timers.clockDeadline = NextClockDeadline(ClockNow(CLOCK_REALTIME));
}

void StartRepeat(LoopTimers& timers) {
    timers.repeatRunning = true;
    timers.repeatDeadline = AddMilliseconds(ClockNow(CLOCK_MONOTONIC), RepeatPeriodMs);
}

void StopRepeat(LoopTimers& timers) {
    timers.repeatRunning = false;
}

void StartTooltip(LoopTimers& timers) {
    timers.tooltipRunning = true;
    timers.tooltipDeadline = AddMilliseconds(ClockNow(CLOCK_MONOTONIC), TooltipDelayMs);
}

void StopTooltip(LoopTimers& timers) {
    timers.tooltipRunning = false;
}

void StartMenuClose(LoopTimers& timers) {
    timers.menuRunning = true;
    timers.menuDeadline = AddMilliseconds(ClockNow(CLOCK_MONOTONIC), MenuCloseDelayMs);
}

void StopMenuClose(LoopTimers& timers) {
    timers.menuRunning = false;
}

void RunDueTimers(LoopTimers& timers, AppContext& context, Host& host) {
    timespec wall = ClockNow(CLOCK_REALTIME);
    // A wall clock set back leaves the deadline far ahead: aim at the next second again.
    if (PollTimeoutMs(wall, timers.clockDeadline) > 1000 + ClockTickLateNs / 1'000'000) ScheduleClock(timers);
    if (NotBefore(wall, timers.clockDeadline)) {
        OnTimer(context, host, ClockTimerId);
        ScheduleClock(timers);
    }
    timespec now = ClockNow(CLOCK_MONOTONIC);
    if (timers.tooltipRunning && NotBefore(now, timers.tooltipDeadline)) {
        timers.tooltipRunning = false;
        OnTimer(context, host, TooltipTimerId);
    }
    if (timers.menuRunning && NotBefore(now, timers.menuDeadline)) {
        timers.menuRunning = false;
        OnTimer(context, host, MenuTimerId);
    }
    if (!timers.repeatRunning) return;
    if (!NotBefore(now, timers.repeatDeadline)) return;
    timers.repeatDeadline = AddMilliseconds(timers.repeatDeadline, RepeatPeriodMs);
    if (NotBefore(now, timers.repeatDeadline)) timers.repeatDeadline = AddMilliseconds(now, RepeatPeriodMs);
    OnTimer(context, host, RepeatTimerId);
}

int NextTimeoutMs(const LoopTimers& timers) {
    int timeout = PollTimeoutMs(ClockNow(CLOCK_REALTIME), timers.clockDeadline);
    if (timers.repeatRunning) {
        int repeat = PollTimeoutMs(ClockNow(CLOCK_MONOTONIC), timers.repeatDeadline);
        if (repeat < timeout) timeout = repeat;
    }
    if (timers.tooltipRunning) {
        int tooltip = PollTimeoutMs(ClockNow(CLOCK_MONOTONIC), timers.tooltipDeadline);
        if (tooltip < timeout) timeout = tooltip;
    }
    if (timers.menuRunning) {
        int menu = PollTimeoutMs(ClockNow(CLOCK_MONOTONIC), timers.menuDeadline);
        if (menu < timeout) timeout = menu;
    }
    return timeout;
}
