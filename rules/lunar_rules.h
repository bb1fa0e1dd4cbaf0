// Rule checks whose days are fixed by the lunar date, by the sexagenary day, or by the
// day against the lunar month or year. Each returns the matching member of its family,
// or RuleHit{} (weight 0) for none. A leap month counts as the month whose number it
// carries. Lunar months outside 1-12 and days outside 1-30 match nothing.
#pragma once
#include "calendar/day_facts.h"
#include "rules/verdict.h"

RuleHit CheckMonthlyDays(const DayFacts& day);      // the monthly day table: 1 to 7, named 农历<month><day>日
RuleHit CheckThreePrimeDays(const DayFacts& day);   // 三元日: 3
RuleHit CheckQuarterMoonDays(const DayFacts& day);  // 上玄日, 下玄日: 2
RuleHit CheckXinDays(const DayFacts& day);          // 三辛日: 2
RuleHit CheckMonthEndDays(const DayFacts& day);     // 晦日: 2
// 甲子日, then 庚申日, then 值年太岁日 (the day of the lunar year's own index): 2
RuleHit CheckCycleMarkerDays(const DayFacts& day);
RuleHit CheckBingDingDays(const DayFacts& day);     // 丙丁日: 2
// 毁败日: day 18 of a 30-day month, day 17 of a 29-day month, the month being the one
// that holds the day (a leap month by its own length): 2
RuleHit CheckRuinDays(const DayFacts& day);
// 十大恶败日: the lunar year's stem pairs some lunar months with one sexagenary day each.
bool IsTenGreatEvilDay(const DayFacts& day);
RuleHit CheckTenGreatEvilDays(const DayFacts& day);  // 十大恶败日: 1
RuleHit CheckYinErrorDays(const DayFacts& day);      // 阴错日: 1
RuleHit CheckYangErrorDays(const DayFacts& day);     // 阳错日: 1
RuleHit CheckTenFastDays(const DayFacts& day);       // 十斋日: 1; the driver runs it only when asked to
