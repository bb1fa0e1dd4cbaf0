#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "tests/calendar/calendar_print.h"

TEST(IsLeapYear, FollowsTheFourHundredYearRule) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2016));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_FALSE(IsLeapYear(2017));
}

TEST(SolarMonthDays, GivesEachMonthItsLength) {
    const uint16_t common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (uint16_t month = 1; month <= 12; ++month) EXPECT_EQ(SolarMonthDays(2017, month), common[month - 1]) << month;
    EXPECT_EQ(SolarMonthDays(2000, 2), 29);
    EXPECT_EQ(SolarMonthDays(1900, 2), 28);
    EXPECT_EQ(SolarMonthDays(2100, 2), 28);
}

TEST(DayNumber, CountsFromFirstJanuary1901) {
    struct Case { uint16_t year, month, day; int32_t dayNumber; int weekday; };
    const Case cases[] = {
        {1901, 1, 1, 0, 2},       // a Tuesday
        {1901, 2, 19, 49, 2},
        {1900, 12, 22, -10, 6},
        {2000, 1, 1, 36159, 6},
        {2017, 12, 16, 42718, 6},  // a Saturday
        {2050, 12, 31, 54786, 6},
        {2018, 2, 31, DayNumber(2018, 3, 3), WeekdayOf(2018, 3, 3)},  // days past the end count on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DayNumber(c.year, c.month, c.day), c.dayNumber) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(WeekdayOf(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month << "-" << c.day;
    }
    EXPECT_EQ(DayNumber(2018, 3, 3) - DayNumber(2018, 2, 28), 3);
}

TEST(DayNumber, HoldsMonthsOutsideTheYearToTheNearestMonth) {
    EXPECT_EQ(DayNumber(2017, 0, 1), DayNumber(2017, 1, 1));
    EXPECT_EQ(DayNumber(2017, 13, 1), DayNumber(2017, 12, 1));
    EXPECT_EQ(WeekdayOf(2017, 99, 1), WeekdayOf(2017, 12, 1));
    EXPECT_EQ(SolarMonthDays(2017, 0), 31);
}

// Every date of the range: the day numbers run on by one, SolarFromDayNumber gives the
// date back, and the weekday formula agrees with the day number.
TEST(DayNumber, RoundTripsAndRunsOnOverTheWholeRange) {
    int32_t expected = 0;
    for (uint16_t year = FirstYear; year <= LastYear; ++year)
        for (uint16_t month = 1; month <= 12; ++month)
            for (uint16_t day = 1; day <= SolarMonthDays(year, month); ++day, ++expected) {
                const int32_t n = DayNumber(year, month, day);
                ASSERT_EQ(n, expected) << year << "-" << month << "-" << day;
                ASSERT_EQ(SolarFromDayNumber(n), (SolarDate{year, month, day}));
                ASSERT_EQ(WeekdayOf(year, month, day), (n + 2) % 7) << year << "-" << month << "-" << day;
            }
    EXPECT_EQ(expected, LastDayNumber + 1);
}

TEST(SolarFromDayNumber, InvertsDayNumberFarOutsideTheRange) {
    const SolarDate dates[] = {{1, 1, 1}, {1600, 2, 29}, {1900, 2, 28}, {1900, 3, 1}, {9999, 12, 31}, {65535, 12, 31}};
    for (const SolarDate& d : dates) EXPECT_EQ(SolarFromDayNumber(DayNumber(d.year, d.month, d.day)), d);
    EXPECT_EQ(SolarFromDayNumber(INT32_MIN), (SolarDate{1, 1, 1}));
    EXPECT_EQ(SolarFromDayNumber(INT32_MAX), (SolarDate{65535, 12, 31}));
}
