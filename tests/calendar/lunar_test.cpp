#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "tests/calendar/calendar_print.h"

namespace {

LunarDate LunarOf(uint16_t year, uint16_t month, uint16_t day) { return LunarFromDayNumber(DayNumber(year, month, day)); }

// The conversion as first described: walk the years from 1901 and then the months,
// with no precomputed year starts. The library's faster search must agree with it.
LunarDate PlainWalk(int32_t n) {
    if (n < 49) return n < 19 ? LunarDate{1900, 11, uint16_t(n + 11), false} : LunarDate{1900, 12, uint16_t(n - 18), false};
    n -= 49;
    uint16_t year = 1901;
    while (n >= LunarYearDays(year)) {
        n -= LunarYearDays(year);
        ++year;
    }
    for (uint16_t month = 1;; ++month) {
        const LunarMonthLengths lengths = LunarMonthDays(year, month);
        if (n < lengths.regularDays) return {year, month, uint16_t(n + 1), false};
        n -= lengths.regularDays;
        if (month == LeapMonthOf(year) && n < lengths.leapDays) return {year, month, uint16_t(n + 1), true};
        n -= lengths.leapDays;
    }
}

}  // namespace

TEST(LunarFromDayNumber, AgreesWithThePlainWalkOnEveryDay) {
    for (int32_t n = -10; n <= LastDayNumber; ++n) ASSERT_EQ(LunarFromDayNumber(n), PlainWalk(n)) << "day number " << n;
}

TEST(LunarFromDayNumber, ConvertsTheMarkedDates) {
    struct Case { SolarDate solar; LunarDate lunar; };
    const Case cases[] = {
        {{1900, 12, 22}, {1900, 11, 1, false}},   // day number -10, the earliest date
        {{1901, 1, 1}, {1900, 11, 11, false}},
        {{1901, 1, 19}, {1900, 11, 29, false}},
        {{1901, 1, 20}, {1900, 12, 1, false}},
        {{1901, 2, 18}, {1900, 12, 30, false}},
        {{1901, 2, 19}, {1901, 1, 1, false}},
        {{1903, 1, 29}, {1903, 1, 1, false}},
        {{2000, 2, 5}, {2000, 1, 1, false}},
        {{2017, 12, 16}, {2017, 10, 29, false}},
        {{2017, 7, 22}, {2017, 6, 29, false}},    // leap month after month 6
        {{2017, 7, 23}, {2017, 6, 1, true}},
        {{2017, 8, 21}, {2017, 6, 30, true}},
        {{2017, 8, 22}, {2017, 7, 1, false}},
        {{2017, 1, 28}, {2017, 1, 1, false}},
        {{2018, 2, 16}, {2018, 1, 1, false}},
        {{2033, 12, 21}, {2033, 11, 30, false}},  // leap month after month 11
        {{2033, 12, 22}, {2033, 11, 1, true}},
        {{2034, 1, 20}, {2033, 12, 1, false}},
        {{2050, 1, 23}, {2050, 1, 1, false}},
        {{2050, 12, 31}, {2050, 11, 18, false}},  // day number 54786, the last date
    };
    for (const Case& c : cases)
        EXPECT_EQ(LunarOf(c.solar.year, c.solar.month, c.solar.day), c.lunar) << ::testing::PrintToString(c.solar);
}

TEST(LunarYearDays, MatchesTheTableAndItsBounds) {
    EXPECT_EQ(LunarYearDays(1901), 354);
    EXPECT_EQ(LunarYearDays(1903), 383);
    EXPECT_EQ(LunarYearDays(2017), 384);
    uint16_t shortest = 400, longest = 0;
    for (uint16_t year = FirstYear; year <= LastYear; ++year) {
        shortest = std::min(shortest, LunarYearDays(year));
        longest = std::max(longest, LunarYearDays(year));
    }
    EXPECT_EQ(shortest, 353);
    EXPECT_EQ(longest, 385);
}

TEST(LunarMonthDays, ReadsMonthAndLeapBits) {
    // 2017: word 52B8, leap month after month 6.
    const uint16_t regular2017[12] = {29, 30, 29, 30, 29, 29, 29, 30, 29, 30, 30, 30};
    for (uint16_t month = 1; month <= 12; ++month) {
        const LunarMonthLengths lengths = LunarMonthDays(2017, month);
        EXPECT_EQ(lengths.regularDays, regular2017[month - 1]) << month;
        EXPECT_EQ(lengths.leapDays, month == 6 ? 30 : 0) << month;
    }
    EXPECT_EQ(LeapMonthOf(2017), 6);
    EXPECT_EQ(LeapMonthOf(2033), 11);
    EXPECT_EQ(LunarMonthDays(2033, 11).leapDays, 29);
    EXPECT_EQ(LeapMonthOf(1901), 0);
    EXPECT_EQ(LeapMonthOf(2050), 3);
}

// Lunar 1900's month 11 has its 29 days; every other month outside the table answers 30.
TEST(LunarMonthDays, AnswersThirtyDaysOutsideTheTableBut1900sMonth11) {
    for (uint16_t month = 1; month <= 12; ++month) {
        EXPECT_EQ(LunarMonthDays(1900, month).regularDays, month == 11 ? 29 : 30);
        EXPECT_EQ(LunarMonthDays(1900, month).leapDays, 0);
        EXPECT_EQ(LunarMonthDays(2051, month).regularDays, 30);
    }
    EXPECT_EQ(LunarYearDays(1900), 359);
    EXPECT_EQ(LeapMonthOf(1900), 0);
    EXPECT_EQ(LeapMonthOf(2051), 0);
    EXPECT_EQ(LunarMonthLength({1900, 11, 11, false}), 29);  // shown as 小
    EXPECT_EQ(LunarMonthLength({1900, 12, 1, false}), 30);
}

// Every day from the lunar new year of 1901: lunar days run on by one, every month has
// 29 or 30 days and LunarMonthLength names the day on which it ends, and the day after
// that is day 1 of the next month, the leap month or the next year. The walk starts in
// lunar 1900's month 11, on the earliest date the conversion knows.
TEST(LunarFromDayNumber, RunsOnDayByDayOverTheWholeRange) {
    LunarDate previous = LunarFromDayNumber(-10);
    for (int32_t n = -9; n <= LastDayNumber; ++n) {
        const LunarDate date = LunarFromDayNumber(n);
        const uint16_t length = LunarMonthLength(previous);
        ASSERT_TRUE(length == 29 || length == 30) << ::testing::PrintToString(previous);
        LunarDate expected{previous.year, previous.month, uint16_t(previous.day + 1), previous.isLeapMonth};
        if (previous.day == length) {
            if (!previous.isLeapMonth && LeapMonthOf(previous.year) == previous.month)
                expected = {previous.year, previous.month, 1, true};
            else if (previous.month == 12)
                expected = {uint16_t(previous.year + 1), 1, 1, false};
            else
                expected = {previous.year, uint16_t(previous.month + 1), 1, false};
        }
        ASSERT_EQ(date, expected) << "day number " << n;
        previous = date;
    }
}
