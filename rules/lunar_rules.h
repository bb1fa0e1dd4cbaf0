// Rule checks whose days are fixed by the lunar date, by the sexagenary day, or by the
// day against the lunar month or year. Each empties the scratch hit, fills it on a match
// and returns the weight, 0 for none. A leap month counts as the month whose number it
// carries. Lunar months outside 1-12 and days outside 1-30 match nothing.
#pragma once
#include <cstdint>

#include "rules/check_support.h"
#include "rules/rule_hit.h"

uint16_t CheckThreePrimeDays(uint16_t lunarMonth, uint16_t lunarDay, RuleHit& hit);  // 三元日: 3
uint16_t CheckQuarterMoonDays(uint16_t lunarDay, RuleHit& hit);                      // 上玄日, 下玄日: 2
// 甲子日, then 庚申日, then 值年太岁日 (the day of the lunar year's own index): 2
uint16_t CheckCycleMarkerDays(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarYear,
                              RuleHit& hit);
uint16_t CheckBingDingDays(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit);  // 丙丁日: 2
// 毁败日: day 18 of a 30-day month, day 17 of a 29-day month, the month being the one
// that holds the evaluated date (a leap month by its own length): 2
uint16_t CheckRuinDays(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarDay, RuleHit& hit);
// 十大恶败日: the lunar year's stem pairs some lunar months with one sexagenary day each.
bool IsTenGreatEvilDay(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarMonth,
                       uint16_t lunarYear);
uint16_t CheckYinErrorDays(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarMonth,
                           RuleHit& hit);  // 阴错日: 1
uint16_t CheckYangErrorDays(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarMonth,
                            RuleHit& hit);  // 阳错日: 1
