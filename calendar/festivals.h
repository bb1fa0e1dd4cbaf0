// Lunar and Gregorian festivals, and the one label the month grid prints under a day.
#pragma once
#include <cstdint>

#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "calendar/static_text.h"

enum class DayLabelKind { plain, festival, solarTerm };

struct DayLabelText {
    StaticText text;  // two or three characters
    DayLabelKind kind;
};

StaticText LunarFestivalName(const LunarDate& date);          // empty when none
StaticText SolarFestivalName(uint16_t month, uint16_t day);   // empty when none
DayLabelText DayLabel(const SolarDate& date, const LunarDate& lunar);  // term > Gregorian > lunar festival > name
// The same label from the date's festivals and term number (0 for none), found already.
DayLabelText DayLabelOf(const LunarDate& lunar, StaticText lunarFestival, StaticText solarFestival, int termNumber);
