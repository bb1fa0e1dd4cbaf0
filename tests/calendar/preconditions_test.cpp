// The calendar asserts its preconditions in debug builds instead of holding values to
// its tables: the edges (the clock, the command line, the files read) keep every value
// in range, and a value that gets past them is a fault to be caught, not a date.
#include <gtest/gtest.h>

#include "calendar/day_facts.h"
#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "calendar/solar_terms.h"

TEST(CalendarPreconditions, AreAssertedInDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "assertions are off in this build";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(DayNumber(2017, 13, 1), "month");
    EXPECT_DEATH(DayNumber(2017, 1, 0), "day");
    EXPECT_DEATH(SolarMonthDays(2017, 0), "month");
    EXPECT_DEATH(SolarFromDayNumber(LastCivilDay - CivilDayOf1901 + 1), "days");
    EXPECT_DEATH(LunarFromDayNumber(-11), "n >=");
    EXPECT_DEATH(LunarFromDayNumber(LastDayNumber + 1), "LastDayNumber");
    EXPECT_DEATH(LunarMonthDays(2017, 13), "month");
    EXPECT_DEATH(FirstTermDay(1900, 1), "InTable");
    EXPECT_DEATH(SecondTermDay(2017, 13), "month");
    EXPECT_DEATH(FactsOf({2051, 1, 1}), "LastYear");
#endif
}
