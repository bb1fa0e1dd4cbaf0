#include <gtest/gtest.h>

#include "calendar/gregorian.h"
#include "calendar/names.h"

TEST(WeekdayName, NamesSundayToSaturday) {
    EXPECT_EQ(WeekdayName(0), u"星期日");
    EXPECT_EQ(WeekdayName(3), u"星期三");
    EXPECT_EQ(WeekdayName(6), u"星期六");
}

TEST(LunarMonthName, UsesZhengAndTwoCharacterTens) {
    const std::u16string expected[12] = {u"正月", u"二月", u"三月", u"四月", u"五月", u"六月",
                                         u"七月", u"八月", u"九月", u"十月", u"十一月", u"十二月"};
    for (uint16_t month = 1; month <= 12; ++month) EXPECT_EQ(LunarMonthName(month), expected[month - 1]) << month;
}

TEST(LunarDayName, JoinsPrefixAndDigitExceptTwentyAndThirty) {
    const std::pair<uint16_t, std::u16string> cases[] = {
        {1, u"初一"}, {10, u"初十"}, {11, u"十一"}, {19, u"十九"},
        {20, u"二十"}, {21, u"廿一"}, {29, u"廿九"}, {30, u"三十"},
    };
    for (const auto& [day, name] : cases) EXPECT_EQ(LunarDayName(day), name) << day;
}

TEST(LunarYearName, GivesStemBranchAndAnimal) {
    const std::pair<uint16_t, std::u16string> cases[] = {
        {1900, u"庚子鼠年"}, {1901, u"辛丑牛年"}, {1984, u"甲子鼠年"}, {1864, u"甲子鼠年"},
        {2017, u"丁酉鸡年"}, {2023, u"癸卯兔年"}, {2050, u"庚午马年"}, {0, u"庚申猴年"},
    };
    for (const auto& [year, name] : cases) EXPECT_EQ(LunarYearName(year), name) << year;
}

TEST(SexagenaryDay, CountsFromJiMaoOnFirstJanuary1901) {
    EXPECT_EQ(SexagenaryDayIndex(0), 15);
    EXPECT_EQ(SexagenaryDayName(15), u"己卯日");
    EXPECT_EQ(SexagenaryDayIndex(DayNumber(2000, 1, 1)), 54);
    EXPECT_EQ(SexagenaryDayName(54), u"戊午日");
    EXPECT_EQ(SexagenaryDayIndex(42718), 13);
    EXPECT_EQ(SexagenaryDayName(13), u"丁丑日");
    EXPECT_EQ(SexagenaryDayIndex(-16), 59);  // before 1901 the cycle still runs backwards
    EXPECT_EQ(SexagenaryDayName(0), u"甲子日");
    EXPECT_EQ(SexagenaryDayName(10), u"甲戌日");
    EXPECT_EQ(SexagenaryDayName(56), u"庚申日");
    EXPECT_EQ(SexagenaryDayName(59), u"癸亥日");
}

TEST(Names, AnswerEmptyOutsideTheirRange) {
    EXPECT_EQ(WeekdayName(-1), u"");
    EXPECT_EQ(WeekdayName(7), u"");
    EXPECT_EQ(LunarMonthName(0), u"");
    EXPECT_EQ(LunarMonthName(13), u"");
    EXPECT_EQ(LunarDayName(0), u"");
    EXPECT_EQ(LunarDayName(31), u"");
    EXPECT_EQ(SexagenaryDayName(-1), u"");
    EXPECT_EQ(SexagenaryDayName(60), u"");
}
