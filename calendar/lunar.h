// The Chinese lunar calendar from the compiled-in table of the lunar years 1901 to 2050
// (plus the last two months of lunar 1900): year and month lengths, and conversion of a
// day number to its lunar date.
#pragma once
#include <cassert>
#include <cstdint>

#include "calendar/lunar_months.h"

struct LunarDate {
    uint16_t year;      // numbered by the Gregorian year in which it begins; 1900 to 2050
    uint16_t month;     // 1 to 12; a leap month carries the number of the month it follows
    uint16_t day;       // 1 to 30
    bool isLeapMonth;

    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

struct LunarMonthLengths {
    uint16_t regularDays;  // 29 or 30: the regular month of that number
    uint16_t leapDays;     // 29 or 30 when the leap month follows this month, else 0
};

uint16_t LunarYearDays(uint16_t lunarYear);                          // 353 to 385, leap month included; 360 outside the table (359 for 1900)
LunarMonthLengths LunarMonthDays(uint16_t lunarYear, uint16_t month); // month 1 .. 12; outside 1901..2050: 30 days, no leap
                                                                     // month, but 29 for lunar 1900's month 11, which holds
                                                                     // 1901's first days
uint16_t LeapMonthOf(uint16_t lunarYear);                            // 0, or the month the leap month follows
LunarDate LunarFromDayNumber(int32_t dayNumber);                     // day number -10 .. 54786
uint16_t LunarMonthLength(const LunarDate& date);                    // 29 or 30: the month that holds the date

// One conversion's whole answer: the lunar date, its month's length as LunarMonthLength
// gives it, and whether the date is the last day of its month (lunar 1900's month 11,
// which the table gives no length, ends on its 29th).
struct LunarDay {
    LunarDate date;
    uint16_t monthDays;
    bool lastDayOfMonth;
};
// Day number -10 .. 54786. Inline: every evaluated day converts its date.
inline LunarDay LunarDayOf(int32_t n) {
    using namespace lunar_months;
    assert(n >= FirstDayNumber && n <= LastDayNumber);
    const size_t m = MonthOf(n);
    const MonthEntry& month = Months[m];
    const auto day = static_cast<uint16_t>(n - month.start + 1);
    return {{month.year, month.month, day, month.leap}, month.days, n + 1 == Months[m + 1].start};
}
