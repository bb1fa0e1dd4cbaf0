// The lunar table unpacked at compile time: the month lengths and leap months of each
// lunar year, the day numbers on which the years and every month begin, and the month
// that holds a day number. The parts of lunar.h that every evaluated day needs inline.
#pragma once
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "calendar/gregorian.h"
#include "calendar/lunar_year_table.h"

namespace lunar_months {

struct MonthLengths {
    uint16_t regularDays;  // 29 or 30
    uint16_t leapDays;     // 29 or 30 when the leap month follows, else 0
};


// The two months of lunar 1900 that the range needs: month 11 (29 days) holds day
// numbers -10 .. 18 with its 11th day on day number 0; month 12 (30 days) holds 19 .. 48.
inline constexpr int32_t FirstDayNumber = -10;
inline constexpr int32_t Month12Of1900 = 19;
inline constexpr int32_t NewYear1901 = 49;
inline constexpr uint16_t Month11Of1900Days = 29;

inline constexpr bool InTable(uint16_t lunarYear) { return lunarYear >= FirstYear && lunarYear <= LastYear; }

inline constexpr uint16_t TableLeapMonth(uint16_t lunarYear) {
    if (!InTable(lunarYear)) return 0;
    const int offset = lunarYear - FirstYear;
    const uint8_t pair = LunarYearTable::leapMonth[offset / 2];
    return offset % 2 == 0 ? pair >> 4 : pair & 0x0F;
}

// Month 1 .. 12.
inline constexpr MonthLengths TableMonthDays(uint16_t lunarYear, uint16_t month) {
    assert(month >= 1 && month <= 12);
    if (lunarYear == FirstYear - 1 && month == 11) return {Month11Of1900Days, 0};
    if (!InTable(lunarYear)) return {30, 0};  // the rest of lunar 1900, and nothing is known after 2050
    const uint16_t leap = TableLeapMonth(lunarYear);
    const uint16_t bits = LunarYearTable::monthBits[lunarYear - FirstYear];
    const int bit = (leap != 0 && month > leap) ? 15 - month : 16 - month;
    const auto daysOf = [bits](int b) -> uint16_t { return (bits >> b) & 1 ? 30 : 29; };
    return {daysOf(bit), month == leap ? daysOf(bit - 1) : uint16_t{0}};
}

inline constexpr uint16_t TableYearDays(uint16_t lunarYear) {
    uint16_t days = 0;
    for (uint16_t month = 1; month <= 12; ++month) {
        const MonthLengths lengths = TableMonthDays(lunarYear, month);
        days += lengths.regularDays + lengths.leapDays;
    }
    return days;
}

// Day number of the first day of each lunar year 1901 .. 2050, and one past 2050 as
// the end, so a conversion finds its year without summing year lengths.
inline constexpr std::array<int32_t, 151> LunarNewYears = [] {
    std::array<int32_t, 151> starts{};
    starts[0] = NewYear1901;
    for (size_t i = 0; i < 150; ++i) starts[i + 1] = starts[i] + TableYearDays(FirstYear + i);
    return starts;
}();
static_assert(LunarNewYears.back() > LastDayNumber, "lunar 2050 must reach 31 December 2050");

// For each lunar year, the day within the year on which each of its months begins, in
// the order the months occur (the leap month after the month it follows), and the
// year's length after the last month. A year without a leap month repeats its length.
inline constexpr std::array<std::array<uint16_t, 14>, 150> MonthStarts = [] {
    std::array<std::array<uint16_t, 14>, 150> starts{};
    for (size_t i = 0; i < 150; ++i) {
        const auto year = static_cast<uint16_t>(FirstYear + i);
        const uint16_t leap = TableLeapMonth(year);
        size_t slot = 0;
        uint16_t day = 0;
        for (uint16_t month = 1; month <= 12; ++month) {
            const MonthLengths lengths = TableMonthDays(year, month);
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

// Every lunar month from lunar 1900's month 11 to lunar 2050's last: its first day
// number, its date fields and its length, so that a conversion is one estimate and one
// step. A month's length is the table's (lunar 1900's month 11 has 29 days, its
// month 12 30, as LunarMonthLength has them), its end where the next month begins.
struct MonthEntry {
    int32_t start;
    uint16_t year;
    uint8_t month;
    bool leap;
    uint8_t days;
};

inline constexpr size_t MonthCount = [] {
    size_t count = 2;
    for (size_t i = 0; i < 150; ++i) count += TableLeapMonth(uint16_t(FirstYear + i)) != 0 ? 13 : 12;
    return count;
}();

// One entry past the last month holds the day after lunar 2050 as its start.
inline constexpr std::array<MonthEntry, MonthCount + 1> Months = [] {
    std::array<MonthEntry, MonthCount + 1> months{};
    months[0] = {FirstDayNumber, 1900, 11, false, Month11Of1900Days};
    months[1] = {Month12Of1900, 1900, 12, false, 30};
    size_t m = 2;
    for (size_t i = 0; i < 150; ++i) {
        const auto year = static_cast<uint16_t>(FirstYear + i);
        const uint16_t leap = TableLeapMonth(year);
        const size_t slots = leap != 0 ? 13 : 12;
        for (size_t slot = 0; slot < slots; ++slot) {
            const bool isLeap = leap != 0 && slot == leap;
            const auto number = static_cast<uint8_t>(leap != 0 && slot >= leap ? slot : slot + 1);
            months[m++] = {LunarNewYears[i] + MonthStarts[i][slot], year, number, isLeap,
                           static_cast<uint8_t>(MonthStarts[i][slot + 1] - MonthStarts[i][slot])};
        }
    }
    months[m] = {LunarNewYears.back(), 2051, 1, false, 0};
    return months;
}();

// The month that holds day number n (FirstDayNumber .. LastDayNumber) is the estimate
// from the mean month length, or its neighbour.
inline constexpr int64_t MonthSpan = Months[MonthCount].start - FirstDayNumber;
inline constexpr size_t EstimatedMonth(int32_t n) {
    const auto estimate = static_cast<size_t>(int64_t{n - FirstDayNumber} * int64_t{MonthCount} / MonthSpan);
    return estimate < MonthCount ? estimate : MonthCount - 1;
}
inline constexpr size_t MonthOf(int32_t n) {
    size_t m = EstimatedMonth(n);
    m += static_cast<size_t>(Months[m + 1].start <= n);
    m -= static_cast<size_t>(Months[m].start > n);
    return m;
}

}  // namespace lunar_months
