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

// The proleptic calendar of years 1 to 65535, across its century and era boundaries.
TEST(CivilFromDays, InvertsDaysFromCivilOverTheWholeProlepticRange) {
    const SolarDate dates[] = {{1, 1, 1}, {1600, 2, 29}, {1900, 2, 28}, {1900, 3, 1}, {9999, 12, 31}, {65535, 12, 31}};
    for (const SolarDate& d : dates) EXPECT_EQ(SolarFromDayNumber(DayNumber(d.year, d.month, d.day)), d);
    int32_t days = FirstCivilDay;
    for (uint16_t year = 1; year != 0; ++year)
        for (uint16_t month = 1; month <= 12; ++month, days += SolarMonthDays(year, month - 1))
            ASSERT_EQ(DaysFromCivil(year, month, 1), days) << year << "-" << month;
    EXPECT_EQ(days, LastCivilDay + 1);
    EXPECT_EQ(WeekdayFromDays(FirstCivilDay), 1);  // 1 January of year 1, a Monday
    EXPECT_EQ(WeekdayFromDays(LastCivilDay), 2);   // 31 December 65535, a Tuesday
    for (int32_t d = FirstCivilDay; d <= LastCivilDay; d += 997) {
        const SolarDate date = CivilFromDays(d);
        ASSERT_EQ(DaysFromCivil(date.year, date.month, date.day), d);
        if (d < LastCivilDay) {
            ASSERT_EQ(WeekdayFromDays(d + 1), (WeekdayFromDays(d) + 1) % 7) << d;
        }
    }
}
