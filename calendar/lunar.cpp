#include "calendar/lunar.h"

#include <algorithm>
#include <array>

#include "calendar/gregorian.h"
#include "calendar/lunar_year_table.h"

namespace {

// The two months of lunar 1900 that the range needs: month 11 (29 days) holds day
// numbers -10 .. 18 with its 11th day on day number 0; month 12 (30 days) holds 19 .. 48.
constexpr int32_t FirstDayNumber = -10;
constexpr int32_t Month12Of1900 = 19;
constexpr int32_t NewYear1901 = 49;
constexpr uint16_t Month11Of1900Days = 29;

constexpr bool InTable(uint16_t lunarYear) { return lunarYear >= FirstYear && lunarYear <= LastYear; }

constexpr uint16_t TableLeapMonth(uint16_t lunarYear) {
    if (!InTable(lunarYear)) return 0;
    const int offset = lunarYear - FirstYear;
    const uint8_t pair = LunarYearTable::leapMonth[offset / 2];
    return offset % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

constexpr LunarMonthLengths TableMonthDays(uint16_t lunarYear, uint16_t month) {
    if (lunarYear == FirstYear - 1 && month == 11) return {Month11Of1900Days, 0};
    if (!InTable(lunarYear)) return {30, 0};  // the rest of lunar 1900, and nothing is known after 2050
    month = std::clamp<uint16_t>(month, 1, 12);
    const uint16_t leap = TableLeapMonth(lunarYear);
    const uint16_t bits = LunarYearTable::monthBits[lunarYear - FirstYear];
    const int bit = (leap != 0 && month > leap) ? 15 - month : 16 - month;
    const auto daysOf = [bits](int b) -> uint16_t { return (bits >> b) & 1 ? 30 : 29; };
    return {daysOf(bit), month == leap ? daysOf(bit - 1) : uint16_t{0}};
}

constexpr uint16_t TableYearDays(uint16_t lunarYear) {
    uint16_t days = 0;
    for (uint16_t month = 1; month <= 12; ++month) {
        const LunarMonthLengths lengths = TableMonthDays(lunarYear, month);
        days += lengths.regularDays + lengths.leapDays;
    }
    return days;
}

// Day number of the first day of each lunar year 1901 .. 2050, and one past 2050 as
// the end, so a conversion finds its year without summing year lengths.
constexpr std::array<int32_t, 151> LunarNewYears = [] {
    std::array<int32_t, 151> starts{};
    starts[0] = NewYear1901;
    for (size_t i = 0; i < 150; ++i) starts[i + 1] = starts[i] + TableYearDays(FirstYear + i);
    return starts;
}();
static_assert(LunarNewYears.back() > LastDayNumber, "lunar 2050 must reach 31 December 2050");

// For each lunar year, the day within the year on which each of its months begins, in
// the order the months occur (the leap month after the month it follows), and the
// year's length after the last month. A year without a leap month repeats its length.
constexpr std::array<std::array<uint16_t, 14>, 150> MonthStarts = [] {
    std::array<std::array<uint16_t, 14>, 150> starts{};
    for (size_t i = 0; i < 150; ++i) {
        const auto year = static_cast<uint16_t>(FirstYear + i);
        const uint16_t leap = TableLeapMonth(year);
        size_t slot = 0;
        uint16_t day = 0;
        for (uint16_t month = 1; month <= 12; ++month) {
            const LunarMonthLengths lengths = TableMonthDays(year, month);
            starts[i][slot++] = day;
            day += lengths.regularDays;
            if (month == leap) {
                starts[i][slot++] = day;
                day += lengths.leapDays;
            }
        }
        while (slot < 14) starts[i][slot++] = day;
    }
    return starts;
}();

}  // namespace

uint16_t LunarYearDays(uint16_t lunarYear) { return TableYearDays(lunarYear); }

LunarMonthLengths LunarMonthDays(uint16_t lunarYear, uint16_t month) { return TableMonthDays(lunarYear, month); }

uint16_t LeapMonthOf(uint16_t lunarYear) { return TableLeapMonth(lunarYear); }

LunarDate LunarFromDayNumber(int32_t dayNumber) {
    const int32_t n = std::clamp(dayNumber, FirstDayNumber, LastDayNumber);
    if (n < Month12Of1900) return {1900, 11, static_cast<uint16_t>(n + 11), false};
    if (n < NewYear1901) return {1900, 12, static_cast<uint16_t>(n - 18), false};

    // The year from the mean lunar year length, then a step or two to the right one.
    const int32_t span = LunarNewYears.back() - NewYear1901;
    size_t index = static_cast<size_t>(int64_t{n - NewYear1901} * 150 / span);
    while (LunarNewYears[index] > n) --index;
    while (LunarNewYears[index + 1] <= n) ++index;
    const auto year = static_cast<uint16_t>(FirstYear + index);
    const int32_t dayOfYear = n - LunarNewYears[index];

    const std::array<uint16_t, 14>& starts = MonthStarts[index];
    size_t slot = 0;
    while (starts[slot + 1] <= dayOfYear) ++slot;
    const auto day = static_cast<uint16_t>(dayOfYear - starts[slot] + 1);
    const uint16_t leap = TableLeapMonth(year);
    if (leap == 0 || slot < leap) return {year, static_cast<uint16_t>(slot + 1), day, false};
    if (slot == leap) return {year, leap, day, true};
    return {year, static_cast<uint16_t>(slot), day, false};
}

uint16_t LunarMonthLength(const LunarDate& date) {
    const LunarMonthLengths lengths = TableMonthDays(date.year, date.month);
    return date.isLeapMonth && lengths.leapDays != 0 ? lengths.leapDays : lengths.regularDays;
}
