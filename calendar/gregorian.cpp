#include "calendar/gregorian.h"

#include <algorithm>

namespace {

// Days before each month in a common year, taken mod 7.
constexpr int WeekdayOffset[12] = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};

// Day number of 1 January 1970, the epoch of the civil-from-days arithmetic below.
constexpr int32_t UnixEpochDayNumber = 25202;

// Month numbers outside 1..12 are held to the nearest month so no table is overrun.
constexpr uint16_t ClampMonth(uint16_t month) { return std::clamp<uint16_t>(month, 1, 12); }

// The leap day lies before every day of March to December of a leap year.
bool LeapDayBefore(uint16_t year, uint16_t month) { return IsLeapYear(year) && month > 2; }

}  // namespace

uint16_t SolarMonthDays(uint16_t year, uint16_t month) {
    switch (ClampMonth(month)) {
        case 2: return IsLeapYear(year) ? 29 : 28;
        case 4: case 6: case 9: case 11: return 30;
        default: return 31;
    }
}

int WeekdayOf(uint16_t year, uint16_t month, uint16_t day) {
    month = ClampMonth(month);
    const int32_t c = year - 1;
    return (c % 7 + c / 4 - c / 100 + c / 400 + WeekdayOffset[month - 1] +
            (LeapDayBefore(year, month) ? 1 : 0) + day) % 7;
}

// Hinnant's civil_from_days: count in 400-year eras of 146097 days starting 1 March,
// so the leap day is the last day of each computed year and months have fixed offsets.
// The input is held to years 1 to 65535 so the year fits its 16 bits.
SolarDate SolarFromDayNumber(int32_t dayNumber) {
    constexpr int32_t first = -693960;   // 1 January of year 1
    constexpr int32_t last = 23242205;   // 31 December 65535
    const int32_t z = std::clamp(dayNumber, first, last) - UnixEpochDayNumber + 719468;
    const int32_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int32_t dayOfEra = z - era * 146097;                                          // 0 .. 146096
    const int32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // 0 .. 365
    const int32_t shiftedMonth = (5 * dayOfYear + 2) / 153;                             // 0 = March
    const int32_t day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int32_t month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int32_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<uint16_t>(year), static_cast<uint16_t>(month), static_cast<uint16_t>(day)};
}
