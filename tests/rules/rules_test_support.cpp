#include "tests/rules/rules_test_support.h"

#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "app/evaluate_day.h"

uint16_t EvaluateDate(AppContext& context, uint16_t year, uint16_t month, uint16_t day) {
    context.displayYear = year;
    context.displayMonth = month;
    const LunarDate lunar = LunarFromDayNumber(DayNumber(year, month, day));
    return EvaluateDay(context, day, lunar.month, lunar.day, lunar.year);
}

// The rule texts lie in the Basic Multilingual Plane: no surrogate pairs to join.
std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string VerdictText(const AppContext& context) {
    std::string out;
    for (const RuleHit& hit : context.dayHits) {
        if (!out.empty()) out += " + ";
        out += Utf8(hit.name) + "(" + Utf8(hit.consequence) + ")";
    }
    return out;
}

std::string DateText(uint16_t year, uint16_t month, uint16_t day) {
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

void ExpectVerdicts(std::initializer_list<DateVerdict> cases) {
    for (const DateVerdict& c : cases) {
        AppContext context;
        SCOPED_TRACE(DateText(c.year, c.month, c.day));
        EXPECT_EQ(EvaluateDate(context, c.year, c.month, c.day), c.total);
        EXPECT_EQ(VerdictText(context), c.hits);
    }
}
