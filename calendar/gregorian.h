// Gregorian arithmetic over the widget's range, 1 January 1901 to 31 December 2050:
// leap years, month lengths, day numbers (days since 1 January 1901) and weekdays.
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

bool IsLeapYear(uint16_t year);                                   // divisible by 4 and not 100, or by 400
uint16_t SolarMonthDays(uint16_t year, uint16_t month);           // 28 to 31
int32_t DayNumber(uint16_t year, uint16_t month, uint16_t day);   // 0 on 1 January 1901; days past a month's end count on
                                                                  // (months outside 1..12 are held to 1 or 12, here and below)
int WeekdayOf(uint16_t year, uint16_t month, uint16_t day);       // 0 Sunday to 6 Saturday
SolarDate SolarFromDayNumber(int32_t dayNumber);                  // inverse of DayNumber, held to years 1 to 65535
