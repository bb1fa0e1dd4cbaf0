// The day verdict: every rule family of the almanac run on one date in a fixed order.
#pragma once
#include <cstdint>

struct AppContext;

// Evaluates (displayYear, displayMonth, gregorianDay) of the context, whose lunar
// month, day and year the caller passes; refills context.dayHits in evaluation order
// and returns the total of the weights. 十斋日 counts only while tenFastDaysOn is 1.
uint16_t EvaluateDay(AppContext& context, uint16_t gregorianDay, uint16_t lunarMonth,
                     uint16_t lunarDay, uint16_t lunarYear);

// The month grid's colour class of a total: 0 to 6, and 7 for totals of 7 or more.
inline int SeverityClass(uint16_t total) { return total >= 7 ? 7 : total; }
