// Gregorian arithmetic over the widget's range, 1 January 1901 to 31 December 2050:
// leap years, month lengths, day numbers (days since 1 January 1901), weekdays and the
// columns of a week that starts on Sunday or on Monday.
#pragma once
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

// 0 on 1 January 1901; days past a month's end count on into the next month. Months
// outside 1..12 are held to 1 or 12, here and below. Defined here, since every rule
// check of every evaluated day asks for it.
constexpr int32_t DayNumber(uint16_t year, uint16_t month, uint16_t day) {
    constexpr int32_t DaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    month = month < 1 ? 1 : month > 12 ? 12 : month;
    const int32_t c = year - 1;
    return 365 * int32_t{year} + c / 4 - c / 100 + c / 400 + DaysBeforeMonth[month - 1] +
           (IsLeapYear(year) && month > 2 ? 1 : 0) + day - 694326;
}

uint16_t SolarMonthDays(uint16_t year, uint16_t month);           // 28 to 31
int WeekdayOf(uint16_t year, uint16_t month, uint16_t day);       // 0 Sunday to 6 Saturday
SolarDate SolarFromDayNumber(int32_t dayNumber);                  // inverse of DayNumber, held to years 1 to 65535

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
