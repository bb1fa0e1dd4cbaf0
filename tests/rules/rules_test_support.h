// Test helpers: evaluate a Gregorian date as the month grid does, write a verdict as one
// readable UTF-8 line, "name(consequence) + name(consequence)", and hold tables of dates
// against their whole verdicts.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "app/app_context.h"

// Sets displayYear and displayMonth, converts the date and runs EvaluateDay.
uint16_t EvaluateDate(AppContext& context, uint16_t year, uint16_t month, uint16_t day);
std::string VerdictText(const AppContext& context);
std::string Utf8(const std::u16string& text);
std::string DateText(uint16_t year, uint16_t month, uint16_t day);

struct DateVerdict {
    uint16_t year, month, day;
    uint16_t total;
    const char* hits;  // VerdictText of the expected hits, in evaluation order
};

// Evaluates each date in a fresh context (十斋日 on) and expects its verdict.
void ExpectVerdicts(std::initializer_list<DateVerdict> cases);
