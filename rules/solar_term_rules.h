// Rule checks whose days are fixed by the solar terms of the day's Gregorian year. Each
// returns the matching member of its family, or RuleHit{} (weight 0) for none. They
// read no lunar value; the driver runs them only on days of 1901 to 2050.
#pragma once
#include "calendar/day_facts.h"
#include "rules/verdict.h"

RuleHit CheckEquinoxMonths(const DayFacts& day);        // 二分之月: 4 or 3
RuleHit CheckSolsticeMonths(const DayFacts& day);       // 二至之月: 3 or 1
RuleHit CheckAfterWinterSolstice(const DayFacts& day);  // 冬至后: 6
RuleHit CheckFourBeginnings(const DayFacts& day);       // 四立日: 3
RuleHit CheckFourPartings(const DayFacts& day);         // 四离日: 3
RuleHit CheckFourEndings(const DayFacts& day);          // 四绝日: 3
RuleHit CheckEarthGodDays(const DayFacts& day);         // 二社日: 3
RuleHit CheckDogDays(const DayFacts& day);              // 三伏日: 2
