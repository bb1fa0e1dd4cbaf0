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

// A day's festivals and its label, from its term number (0 for none).
struct DayFestivals {
    StaticText lunar;  // empty when none
    StaticText solar;  // empty when none
    DayLabelText label;
};
DayFestivals FestivalsOf(const SolarDate& date, const LunarDate& lunar, int termNumber);
