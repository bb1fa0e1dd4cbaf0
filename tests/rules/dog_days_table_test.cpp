#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "calendar/names.h"
#include "calendar/solar_terms.h"
#include "rules/dog_days_table.h"

namespace {

// Day may run on past the month's end.
bool IsGengDay(uint16_t year, uint16_t month, int day) {
    return SexagenaryDayIndex(DayNumber(year, month, 1) + day - 1) % 10 == 6;
}

}  // namespace

// Every stored period starts on the third 庚 day counted from 夏至 (夏至 itself counts)
// and ends ten days after the first 庚 day on or after 立秋, by the term table's days.
TEST(DogDaysTable, EveryYearFollowsTheGengDaysAfterItsTerms) {
    for (uint16_t year = FirstYear; year <= LastYear; ++year) {
        int day = SecondTermDay(year, 6);  // counted in June; July days run on past 30
        for (int geng = 0;; ++day)
            if (IsGengDay(year, 6, day) && ++geng == 3) break;
        const int start = day - 30;

        day = FirstTermDay(year, 8);
        while (!IsGengDay(year, 8, day)) ++day;
        const int end = day + 10;

        ASSERT_GE(start, 1) << year;
        EXPECT_EQ(DogDaysTable[size_t(year - FirstYear)], start * 100 + end) << year;
    }
}
