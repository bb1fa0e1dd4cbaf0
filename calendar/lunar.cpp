#include "calendar/lunar.h"

#include "calendar/lunar_months.h"

using namespace lunar_months;

// Checked at compile time, once, so that the conversion needs no search.
constexpr bool EstimatesAreNeverMoreThanOneOff() {
    size_t m = 0;
    for (int32_t n = FirstDayNumber; n <= LastDayNumber; ++n) {
        while (Months[m + 1].start <= n) ++m;
        const size_t e = EstimatedMonth(n);
        if (e + 1 < m || m + 1 < e || MonthOf(n) != m) return false;
    }
    return true;
}
static_assert(EstimatesAreNeverMoreThanOneOff());

uint16_t LunarYearDays(uint16_t lunarYear) { return TableYearDays(lunarYear); }

LunarMonthLengths LunarMonthDays(uint16_t lunarYear, uint16_t month) {
    const MonthLengths lengths = TableMonthDays(lunarYear, month);
    return {lengths.regularDays, lengths.leapDays};
}

uint16_t LeapMonthOf(uint16_t lunarYear) { return TableLeapMonth(lunarYear); }

LunarDate LunarFromDayNumber(int32_t dayNumber) { return LunarDayOf(dayNumber).date; }

uint16_t LunarMonthLength(const LunarDate& date) {
    const MonthLengths lengths = TableMonthDays(date.year, date.month);
    return date.isLeapMonth && lengths.leapDays != 0 ? lengths.leapDays : lengths.regularDays;
}
