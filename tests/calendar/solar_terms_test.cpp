#include <gtest/gtest.h>

#include <string>

#include "calendar/gregorian.h"
#include "calendar/solar_terms.h"

TEST(SolarTermDays, ReadTheTableNibbles) {
    struct Case { uint16_t year, month, first, second; };
    const Case cases[] = {
        {2017, 1, 5, 20}, {2017, 2, 3, 18}, {2017, 12, 7, 22},
        {1901, 1, 6, 21},  // the first row
        {2050, 12, 7, 22},  // the last row
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstTermDay(c.year, c.month), c.first) << c.year << "-" << c.month;
        EXPECT_EQ(SecondTermDay(c.year, c.month), c.second) << c.year << "-" << c.month;
    }
}

// These terms were a day or two off in the table as first written.
TEST(SolarTermDays, HoldTheCorrectedDays) {
    struct Case { uint16_t year, month, day; std::u16string_view name; };
    const Case cases[] = {
        {1929, 10, 9, u"寒露"}, {1929, 11, 23, u"小雪"}, {1949, 8, 23, u"处暑"}, {1954, 10, 24, u"霜降"},
        {1962, 1, 20, u"大寒"}, {1973, 2, 19, u"雨水"},  {1976, 8, 23, u"处暑"}, {1981, 11, 7, u"立冬"},
        {1991, 5, 6, u"立夏"},  {1995, 8, 23, u"处暑"},  {2033, 7, 22, u"大暑"}, {2034, 8, 7, u"立秋"},
        {2049, 4, 4, u"清明"},  {2050, 9, 7, u"白露"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SolarTermName(SolarTermNumber(c.year, c.month, c.day)), c.name) << c.year << "-" << c.month << "-" << c.day;
}

// These five moved to the day of their instant (Beijing time): the term falls on its day
// and on neither neighbour.
TEST(SolarTermDays, HoldTheDaysOfTheirInstant) {
    struct Case { uint16_t year, month, day; std::u16string_view name; };
    const Case cases[] = {
        {1904, 10, 9, u"寒露"}, {1912, 11, 22, u"小雪"}, {1913, 9, 23, u"秋分"},
        {1977, 5, 5, u"立夏"},  {2049, 4, 19, u"谷雨"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_EQ(SolarTermName(SolarTermNumber(c.year, c.month, c.day)), c.name);
        EXPECT_EQ(SolarTermNumber(c.year, c.month, uint16_t(c.day - 1)), 0);
        EXPECT_EQ(SolarTermNumber(c.year, c.month, uint16_t(c.day + 1)), 0);
    }
}

TEST(SolarTermNumber, NumbersTheTermsThroughTheYear) {
    EXPECT_EQ(SolarTermNumber(2017, 12, 22), 24);
    EXPECT_EQ(SolarTermNumber(2017, 1, 20), 2);
    EXPECT_EQ(SolarTermNumber(2017, 1, 5), 1);
    EXPECT_EQ(SolarTermNumber(2017, 3, 15), 0);
    EXPECT_EQ(SolarTermNumber(2017, 12, 21), 0);
}

TEST(SolarTermName, NamesOneToTwentyFour) {
    EXPECT_EQ(SolarTermName(1), u"小寒");
    EXPECT_EQ(SolarTermName(12), u"夏至");
    EXPECT_EQ(SolarTermName(24), u"冬至");
    EXPECT_EQ(SolarTermName(0), u"");
    EXPECT_EQ(SolarTermName(-1), u"");
    EXPECT_EQ(SolarTermName(25), u"");
}

// Every month of the table has its first term on day 3 to 9 and its second on 18 to 24,
// and SolarTermNumber finds exactly those two days.
TEST(SolarTermNumber, FindsTwoTermsInEveryMonthOfTheRange) {
    for (uint16_t year = FirstYear; year <= LastYear; ++year)
        for (uint16_t month = 1; month <= 12; ++month) {
            const uint16_t first = FirstTermDay(year, month), second = SecondTermDay(year, month);
            ASSERT_TRUE(first >= 3 && first <= 9) << year << "-" << month;
            ASSERT_TRUE(second >= 18 && second <= 24) << year << "-" << month;
            for (uint16_t day = 1; day <= SolarMonthDays(year, month); ++day) {
                const int expected = day == first ? 2 * month - 1 : day == second ? 2 * month : 0;
                ASSERT_EQ(SolarTermNumber(year, month, day), expected) << year << "-" << month << "-" << day;
            }
        }
}
