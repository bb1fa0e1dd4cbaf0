#include "calendar/festivals.h"

#include "calendar/names.h"
#include "calendar/solar_terms.h"

namespace {

struct FestivalDay {
    uint16_t month;
    uint16_t day;
    StaticText name;
};

// 除夕, the last day of month 12, is found by the month's length, not by this table.
constexpr FestivalDay LunarFestivals[] = {
    {1, 1, Text<u"春节">},    {1, 15, Text<u"元宵节">},  {5, 5, Text<u"端午节">},  {7, 7, Text<u"乞巧节">},
    {7, 15, Text<u"中元节">}, {8, 15, Text<u"中秋节">},  {9, 9, Text<u"重阳节">},
};

// Festivals that calendars in China print and the almanac's own labels leave out.
constexpr FestivalDay CommonLunarFestivals[] = {
    {12, 8, Text<u"腊八">},
    {12, 23, Text<u"小年">},
};

constexpr FestivalDay SolarFestivals[] = {
    {1, 1, Text<u"元旦">},    {2, 14, Text<u"情人节">},  {3, 8, Text<u"妇女节">},   {4, 1, Text<u"愚人节">},
    {5, 1, Text<u"劳动节">},  {5, 4, Text<u"青年节">},   {6, 1, Text<u"儿童节">},   {7, 1, Text<u"建党日">},
    {8, 1, Text<u"建军节">},  {9, 10, Text<u"教师节">},  {10, 1, Text<u"国庆节">},  {12, 24, Text<u"平安夜">},
    {12, 25, Text<u"圣诞节">},
};

template <size_t N>
constexpr StaticText FindFestival(const FestivalDay (&table)[N], uint16_t month, uint16_t day) {
    for (const FestivalDay& festival : table)
        if (festival.month == month && festival.day == day) return festival.name;
    return {};
}

}  // namespace

StaticText LunarFestivalName(const LunarDate& date, DayLabels labels) {
    if (date.month == 12) {
        // 除夕 is the year's last day: in a leap month after month 12 when there is one.
        const LunarMonthLengths lengths = LunarMonthDays(date.year, 12);
        const bool lastDay = lengths.leapDays != 0 ? date.isLeapMonth && date.day == lengths.leapDays
                                                   : date.day == lengths.regularDays;
        if (lastDay) return Text<u"除夕">;
    }
    if (date.isLeapMonth) return {};
    if (labels == DayLabels::Common) {
        const StaticText common = FindFestival(CommonLunarFestivals, date.month, date.day);
        if (!common.empty()) return common;
    }
    return FindFestival(LunarFestivals, date.month, date.day);
}

StaticText SolarFestivalName(uint16_t month, uint16_t day) { return FindFestival(SolarFestivals, month, day); }

DayLabelText DayLabel(const SolarDate& date, const LunarDate& lunar, DayLabels labels) {
    return FestivalsOf(date, lunar, SolarTermNumber(date.year, date.month, date.day), labels).label;
}

DayFestivals FestivalsOf(const SolarDate& date, const LunarDate& lunar, int termNumber, DayLabels labels) {
    DayFestivals festivals{LunarFestivalName(lunar, labels), SolarFestivalName(date.month, date.day), {}};
    if (termNumber != 0) {
        festivals.label = {SolarTermName(termNumber), DayLabelKind::solarTerm};
    } else if (!festivals.solar.empty()) {
        festivals.label = {festivals.solar, DayLabelKind::festival};
    } else if (!festivals.lunar.empty()) {
        festivals.label = {festivals.lunar, DayLabelKind::festival};
    } else if (lunar.day != 1) {
        festivals.label = {LunarDayName(lunar.day), DayLabelKind::plain};
    } else {
        // The almanac's label of a leap month's first day is the plain month name.
        festivals.label = {labels == DayLabels::Common ? CommonLunarMonthName(lunar.month, lunar.isLeapMonth)
                                                       : LunarMonthName(lunar.month),
                           DayLabelKind::plain};
    }
    return festivals;
}
