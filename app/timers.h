// The two window timers: the one-second clock and the 100 ms auto-repeat of the arrows.
#pragma once

struct AppContext;

inline constexpr int ClockTimerId = 1000;   // every 1000 ms, never stopped
inline constexpr int RepeatTimerId = 100;   // every 100 ms from an arrow press to the release

void OnTimer(AppContext& context, int id);  // counts the tick for the link line, then runs the timer's tick
void OnClockTick(AppContext& context);
void OnRepeatTick(AppContext& context);
