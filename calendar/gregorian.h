// Gregorian arithmetic in Hinnant's style: days from a civil date, the civil date of a
// day and the weekday of a day, over the proleptic calendar of years 1 to 65535, and
// on top of them the widget's day numbers (days since 1 January 1901), month lengths
// and the columns of a week that starts on Sunday or on Monday. The widget's range is
// 1 January 1901 to 31 December 2050. Preconditions are asserted: the edges where a
// date comes in (the clock, the command line, the files read) keep values in range.
#pragma once
#include <cassert>
#include <cstdint>

struct SolarDate {
    uint16_t year;   // 1901 to 2050 in use
    uint16_t month;  // 1 to 12
    uint16_t day;    // 1 to 31

    friend bool operator==(const SolarDate&, const SolarDate&) = default;
};

inline constexpr uint16_t FirstYear = 1901;
inline constexpr uint16_t LastYear = 2050;
inline constexpr int32_t LastDayNumber = 54786;  // 31 December 2050

// Divisible by 4 and not by 100, or divisible by 400.
constexpr bool IsLeapYear(uint16_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1 January 1970 of year 1 .. 65535, month 1 .. 12, day 1 .. 31; days past
// a month's end count on into the next month. The years are counted from 1 March in
// eras of 400 years (146097 days), so the leap day is the last day of a counted year
// and the months from March have fixed offsets. -719162 .. 23217003.
constexpr int32_t DaysFromCivil(uint16_t year, uint16_t month, uint16_t day) {
    assert(year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= 31);
    const int32_t y = int32_t{year} - (month <= 2 ? 1 : 0);                          // 0 .. 65535
    const int32_t era = y / 400;                                                      // 0 .. 163
    const int32_t yearOfEra = y - era * 400;                                          // 0 .. 399
    const int32_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // 0 .. 365 (+ the overrun)
    const int32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;   // 0 .. 146096 (+ the overrun)
    return era * 146097 + dayOfEra - 719468;
}

inline constexpr int32_t FirstCivilDay = -719162;   // 1 January of year 1
inline constexpr int32_t LastCivilDay = 23217003;   // 31 December 65535

// The date of a day since 1 January 1970, FirstCivilDay .. LastCivilDay: the inverse
// of DaysFromCivil.
constexpr SolarDate CivilFromDays(int32_t days) {
    assert(days >= FirstCivilDay && days <= LastCivilDay);
    const int32_t z = days + 719468;                                                  // 306 .. 23936471
    const int32_t era = z / 146097;                                                   // 0 .. 163
    const int32_t dayOfEra = z - era * 146097;                                        // 0 .. 146096
    const int32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // 0 .. 399
    const int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);            // 0 .. 365
    const int32_t shiftedMonth = (5 * dayOfYear + 2) / 153;                           // 0 March .. 11 February
    const int32_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;                 // 1 .. 31
    const int32_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;    // 1 .. 12
    const int32_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);                // 1 .. 65535
    return {static_cast<uint16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day)};
}

// 0 Sunday .. 6 Saturday of a day since 1 January 1970, FirstCivilDay .. LastCivilDay
// (a Thursday).
constexpr int WeekdayFromDays(int32_t days) {
    assert(days >= FirstCivilDay && days <= LastCivilDay);
    return static_cast<int>((days - FirstCivilDay + 1) % 7);  // 1 January of year 1 was a Monday
}

// The widget's day numbers count from 1 January 1901, day number 0.
inline constexpr int32_t CivilDayOf1901 = DaysFromCivil(1901, 1, 1);

// 0 on 1 January 1901; days past a month's end count on into the next month. Defined
// here, since every rule check of every evaluated day asks for it.
constexpr int32_t DayNumber(uint16_t year, uint16_t month, uint16_t day) {
    return DaysFromCivil(year, month, day) - CivilDayOf1901;
}
// The inverse of DayNumber, for the day numbers of years 1 to 65535.
constexpr SolarDate SolarFromDayNumber(int32_t dayNumber) { return CivilFromDays(dayNumber + CivilDayOf1901); }
// 0 Sunday to 6 Saturday.
constexpr int WeekdayOfDayNumber(int32_t dayNumber) { return WeekdayFromDays(dayNumber + CivilDayOf1901); }
constexpr int WeekdayOf(uint16_t year, uint16_t month, uint16_t day) {
    return WeekdayFromDays(DaysFromCivil(year, month, day));
}

// 28 to 31, of month 1 .. 12.
constexpr uint16_t SolarMonthDays(uint16_t year, uint16_t month) {
    assert(month >= 1 && month <= 12);
    if (month == 2) return IsLeapYear(year) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

static_assert(DaysFromCivil(1970, 1, 1) == 0 && CivilDayOf1901 == -25202);
static_assert(DaysFromCivil(1, 1, 1) == FirstCivilDay && DaysFromCivil(65535, 12, 31) == LastCivilDay);
static_assert(DayNumber(2050, 12, 31) == LastDayNumber);
static_assert(CivilFromDays(FirstCivilDay) == SolarDate{1, 1, 1} && CivilFromDays(LastCivilDay) == SolarDate{65535, 12, 31});
static_assert(WeekdayFromDays(0) == 4 && WeekdayOfDayNumber(0) == 2);  // Thursday, and 1901 began on a Tuesday

// The day a calendar's weeks start on: Sunday, as the widget always had, or Monday, as
// most calendars in China start them.
enum class WeekStart { Sunday, Monday };

// The column, 0 to 6, of a weekday (0 Sunday to 6 Saturday) in a week from start.
constexpr int WeekColumn(int weekday, WeekStart start) {
    return start == WeekStart::Monday ? (weekday + 6) % 7 : weekday;
}
// The weekday (0 Sunday to 6 Saturday) of a column, 0 to 6, of a week from start.
constexpr int WeekdayOfColumn(int column, WeekStart start) {
    return start == WeekStart::Monday ? (column + 1) % 7 : column;
}
