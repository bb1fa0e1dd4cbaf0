// The day verdict: every rule family of the almanac run on one date in a fixed order.
#pragma once
#include <cstdint>
#include <vector>

#include "rules/check_support.h"
#include "rules/rule_hit.h"

// Evaluates (displayYear, displayMonth, gregorianDay), whose lunar month, day and year
// the caller passes; refills hits in evaluation order and returns the total of the
// weights. 十斋日 counts only while tenFastDaysOn.
uint16_t EvaluateDay(const EvaluatedMonth& month, bool tenFastDaysOn, std::vector<RuleHit>& hits,
                     uint16_t gregorianDay, uint16_t lunarMonth, uint16_t lunarDay, uint16_t lunarYear);

// The month grid's colour class of a total: 0 to 6, and 7 for totals of 7 or more.
inline int SeverityClass(uint16_t total) { return total >= 7 ? 7 : total; }
