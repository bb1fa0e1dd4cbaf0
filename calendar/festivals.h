// Lunar and Gregorian festivals, and the one label the month grid prints under a day.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/gregorian.h"
#include "calendar/lunar.h"

enum class DayLabelKind { plain, festival, solarTerm };

struct DayLabelText {
    std::u16string text;  // two or three characters
    DayLabelKind kind;
};

std::u16string_view LunarFestivalName(const LunarDate& date);          // empty when none
std::u16string_view SolarFestivalName(uint16_t month, uint16_t day);   // empty when none
DayLabelText DayLabel(const SolarDate& date, const LunarDate& lunar);  // term > Gregorian > lunar festival > name
