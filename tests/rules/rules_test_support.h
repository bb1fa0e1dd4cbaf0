// Test helpers: evaluate a Gregorian date, write a verdict as one readable UTF-8 line,
// "name(consequence) + name(consequence)", and hold tables of dates against their whole
// verdicts.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "rules/verdict.h"

Verdict EvaluateDate(uint16_t year, uint16_t month, uint16_t day, RuleOptions options = {});
std::string VerdictText(const Verdict& verdict);
std::string DateText(uint16_t year, uint16_t month, uint16_t day);

struct DateVerdict {
    uint16_t year, month, day;
    uint16_t total;
    const char* hits;  // VerdictText of the expected hits, in evaluation order
};

// Evaluates each date (十斋日 counted) and expects its verdict.
void ExpectVerdicts(std::initializer_list<DateVerdict> cases);
