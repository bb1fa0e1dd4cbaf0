// Lunar and Gregorian festivals, and the one label the month grid prints under a day.
#pragma once
#include <cstdint>

#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "calendar/static_text.h"

enum class DayLabelKind { plain, festival, solarTerm };

// Which labels a day gets. Classic: the almanac's own. Common: as calendars in China
// label days: 闰 before a leap month's name, 冬月 and 腊月 for months 11 and 12, and
// 腊八 (12-08) and 小年 (12-23) among the lunar festivals. The rules never read them.
enum class DayLabels { Classic, Common };

struct DayLabelText {
    StaticText text;  // two or three characters
    DayLabelKind kind;
};

StaticText LunarFestivalName(const LunarDate& date, DayLabels labels = DayLabels::Classic);  // empty when none
StaticText SolarFestivalName(uint16_t month, uint16_t day);   // empty when none
// Term > Gregorian festival > lunar festival > the lunar day's name, or on its first
// day the month's.
DayLabelText DayLabel(const SolarDate& date, const LunarDate& lunar, DayLabels labels = DayLabels::Classic);

// A day's festivals and its label, from its term number (0 for none).
struct DayFestivals {
    StaticText lunar;  // empty when none
    StaticText solar;  // empty when none
    DayLabelText label;
};
DayFestivals FestivalsOf(const SolarDate& date, const LunarDate& lunar, int termNumber, DayLabels labels);
