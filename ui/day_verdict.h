// The rules' verdict on one date, as the panels show it: the hits in evaluation order
// and the total of their weights.
#pragma once
#include <cstdint>
#include <vector>

#include "calendar/gregorian.h"
#include "rules/rule_hit.h"

struct DayVerdict {
    std::vector<RuleHit> hits;
    uint16_t total = 0;
};

// 十斋日 counts only while tenFastDaysOn.
DayVerdict VerdictOn(SolarDate date, bool tenFastDaysOn);
