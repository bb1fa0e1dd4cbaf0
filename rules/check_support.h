// What every rule check shares: the scratch-hit contract and the values a check derives
// from the evaluated date.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/gregorian.h"
#include "calendar/names.h"
#include "rules/rule_hit.h"

// The Gregorian year and month of the evaluated date.
struct EvaluatedMonth {
    uint16_t displayYear;
    uint16_t displayMonth;
};

// Every check starts by emptying the scratch hit, so no text of an earlier rule survives.
inline void ClearHit(RuleHit& hit) {
    hit.name.clear();
    hit.consequence.clear();
}

// Writes a match into the scratch hit and returns its weight.
inline uint16_t ReportHit(RuleHit& hit, std::u16string_view name,
                          std::u16string_view consequence, uint16_t weight) {
    hit.name.assign(name);
    hit.consequence.assign(consequence);
    return weight;
}

// Writes prefix, month name, day name and 日 ("农历正月初一日") with one assignment.
inline void AssignLunarDateName(std::u16string& name, std::u16string_view prefix, uint16_t lunarMonth,
                                uint16_t lunarDay) {
    const std::u16string month = LunarMonthName(lunarMonth);  // 2 or 3 characters
    const std::u16string day = LunarDayName(lunarDay);        // 2 characters
    std::array<char16_t, 24> text;                            // prefix up to 12, the names up to 5 each, 日
    auto end = text.begin();
    const auto put = [&end](std::u16string_view part, size_t most) {
        end = std::copy_n(part.begin(), std::min(part.size(), most), end);
    };
    put(prefix, 12);
    put(month, 5);
    put(day, 5);
    *end++ = u'日';
    name.assign(text.data(), size_t(end - text.begin()));
}

// The evaluated Gregorian date lies where the per-year tables hold rows.
inline bool InTableRange(const EvaluatedMonth& context) {
    return context.displayYear >= FirstYear && context.displayYear <= LastYear &&
           context.displayMonth >= 1 && context.displayMonth <= 12;
}

inline int32_t DayNumberOf(const EvaluatedMonth& context, uint16_t gregorianDay) {
    return DayNumber(context.displayYear, context.displayMonth, gregorianDay);
}

// 0 甲子 .. 59 癸亥; its stem is the index mod 10, its branch the index mod 12.
inline int DayIndexOf(const EvaluatedMonth& context, uint16_t gregorianDay) {
    return SexagenaryDayIndex(DayNumberOf(context, gregorianDay));
}

// The lunar year's place in the sixty-year cycle, 1864 being a 甲子 year.
inline int YearIndexOf(uint16_t lunarYear) {
    int offset = (int(lunarYear) - 1864) % 60;
    return offset < 0 ? offset + 60 : offset;
}
