// The clock of the frame benchmarks: 18 December 2026 at 12:34:56, a day with two rule
// hits, moved on a second at a time as the window's clock moves.
#pragma once
#include "widget/app_context.h"

inline constexpr LocalTime BenchClock{2026, 12, 18, 12, 34, 56};

// The clock set to the second of the day (counted on past midnight).
inline void TickClock(AppContext& context, int seconds) {
    context.clockHour = static_cast<uint16_t>(seconds / 3600 % 24);
    context.clockMinute = static_cast<uint16_t>(seconds / 60 % 60);
    context.clockSecond = static_cast<uint16_t>(seconds % 60);
}
