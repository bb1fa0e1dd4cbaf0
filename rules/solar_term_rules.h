// Rule checks whose days are fixed by the solar terms of the evaluated Gregorian year
// (displayYear, displayMonth, gregorianDay). Each empties the scratch hit, fills it on a
// match and returns the weight, 0 for none. Outside 1901-2050 nothing matches.
#pragma once
#include <cstdint>

#include "rules/check_support.h"
#include "rules/rule_hit.h"

uint16_t CheckEquinoxMonths(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit);        // 二分之月: 4 or 3
uint16_t CheckSolsticeMonths(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit);       // 二至之月: 3 or 1
uint16_t CheckAfterWinterSolstice(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit);  // 冬至后: 6
uint16_t CheckFourBeginnings(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit);       // 四立日: 3
uint16_t CheckFourPartings(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit);         // 四离日: 3
uint16_t CheckFourEndings(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit);          // 四绝日: 3
uint16_t CheckEarthGodDays(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit);         // 二社日: 3
uint16_t CheckDogDays(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit);              // 三伏日: 2
