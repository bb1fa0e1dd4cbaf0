// Every fact of one Gregorian date that the rules, the panels and the command line
// read, found once: the date's numbers, its lunar date, its places in the sexagenary
// cycles, the solar terms the rules measure from, its label and its festivals. The
// texts are static; names follow from the numbers through calendar/names.h.
#pragma once
#include <cstdint>

#include "calendar/festivals.h"
#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "calendar/solar_terms.h"
#include "calendar/static_text.h"

struct DayFacts {
    SolarDate date{};
    int32_t dayNumber = 0;           // days since 1 January 1901
    uint8_t weekday = 0;             // 0 Sunday .. 6 Saturday
    LunarDate lunar{};               // a leap month carries the number of the month it follows
    uint8_t lunarMonthDays = 0;      // 29 or 30: the month that holds the date
    bool nextDayStartsMonth = false; // the date is the last day of its lunar month
    uint8_t dayIndex = 0;            // sexagenary day: 0 甲子 .. 59 癸亥
    uint8_t yearIndex = 0;           // sexagenary index of the lunar year, 1864 being 0
    uint8_t termNumber = 0;          // the term on the date: 1 小寒 .. 24 冬至, 0 for none
    uint8_t nextDayTermNumber = 0;   // the term on the next day of the same month, 0 for none
    YearTerms terms{};               // the term days of the Gregorian year the rules measure from
    DayLabelText label{};            // what the month grid prints under the day, by the labels asked for
    StaticText lunarFestival{};      // empty when none; 腊八 and 小年 with the common labels
    StaticText solarFestival{};      // empty when none
};

// The facts of date, a day 1 to 31 of a month of 1901 to 2050; a day past its month's
// end is the day it counts on to (the hit panel judges 31 February after a month step
// as the rules see it). The labels change only the label and the lunar festival,
// which no rule reads.
DayFacts FactsOf(SolarDate date, DayLabels labels = DayLabels::Classic);
