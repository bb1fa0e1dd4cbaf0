// The two window timers: the one-second clock and the 100 ms auto-repeat of the arrows.
// Both platforms run them with these ids and periods.
#pragma once

struct AppContext;
class Host;

inline constexpr int ClockTimerId = 1000;
inline constexpr int ClockPeriodMs = 1000;   // never stopped
inline constexpr int RepeatTimerId = 100;
inline constexpr int RepeatPeriodMs = 100;   // from an arrow press to the release
// Ticks of the auto-repeat before the first step: the held arrow steps with the fifth
// tick, 500 ms after the press, and with every tick after it. An arrow released
// before that steps once on the release.
inline constexpr int RepeatDelayTicks = 5;
// A one-shot timer: the pointer has rested this long on a day cell, its tooltip shows.
// Its tick is no timer tick of the link line.
inline constexpr int TooltipTimerId = 200;
inline constexpr int TooltipDelayMs = 600;
// A one-shot timer: the pointer has been off the open menu this long, the menu closes.
inline constexpr int MenuTimerId = 300;
inline constexpr int MenuCloseDelayMs = 1000;

void OnTimer(AppContext& context, Host& host, int id);  // counts the tick for the link line, then runs the timer's tick
void OnClockTick(AppContext& context, Host& host);      // also shows a due reminder and writes the settings that changed
void OnRepeatTick(AppContext& context, Host& host);
