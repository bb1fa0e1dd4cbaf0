#include <gtest/gtest.h>

#include "calendar/festivals.h"
#include "calendar/gregorian.h"
#include "calendar/lunar.h"

namespace {

DayLabelText LabelOf(uint16_t year, uint16_t month, uint16_t day, DayLabels labels = DayLabels::Classic) {
    return DayLabel({year, month, day}, LunarFromDayNumber(DayNumber(year, month, day)), labels);
}

}  // namespace

TEST(LunarFestivalName, FindsChuxiByTheLengthOfMonthTwelve) {
    EXPECT_EQ(LunarFestivalName({2016, 12, 30, false}), u"除夕");  // 27 January 2017
    EXPECT_EQ(LunarFestivalName({2015, 12, 29, false}), u"除夕");  // 7 February 2016, a 29-day month
    EXPECT_EQ(LunarFestivalName({2015, 12, 28, false}), u"");
    EXPECT_EQ(LunarFestivalName({1900, 12, 30, false}), u"除夕");  // 18 February 1901
    EXPECT_EQ(LunarFestivalName({2017, 1, 1, false}), u"春节");
    EXPECT_EQ(LunarFestivalName({2017, 1, 15, false}), u"元宵节");
    EXPECT_EQ(LunarFestivalName({2017, 9, 9, false}), u"重阳节");
}

TEST(LunarFestivalName, SkipsLeapMonths) {
    EXPECT_EQ(LunarFestivalName({2009, 5, 5, false}), u"端午节");
    EXPECT_EQ(LunarFestivalName({2009, 5, 5, true}), u"");
    EXPECT_EQ(LunarFestivalName({2017, 6, 15, true}), u"");
}

TEST(SolarFestivalName, LooksUpMonthAndDay) {
    EXPECT_EQ(SolarFestivalName(1, 1), u"元旦");
    EXPECT_EQ(SolarFestivalName(7, 1), u"建党日");
    EXPECT_EQ(SolarFestivalName(12, 25), u"圣诞节");
    EXPECT_EQ(SolarFestivalName(12, 26), u"");
    EXPECT_EQ(SolarFestivalName(13, 1), u"");
}

TEST(DayLabel, LayersTermOverGregorianOverLunarOverName) {
    struct Case { SolarDate date; std::u16string text; DayLabelKind kind; };
    const Case cases[] = {
        {{2017, 1, 27}, u"除夕", DayLabelKind::festival},
        {{2016, 2, 7}, u"除夕", DayLabelKind::festival},
        {{2017, 1, 28}, u"春节", DayLabelKind::festival},
        {{2009, 5, 28}, u"端午节", DayLabelKind::festival},
        {{2009, 6, 27}, u"初五", DayLabelKind::plain},       // day 5 of the leap month
        {{2017, 7, 23}, u"六月", DayLabelKind::plain},       // first day of the leap month 6
        {{2017, 8, 22}, u"七月", DayLabelKind::plain},
        {{2017, 12, 16}, u"廿九", DayLabelKind::plain},
        {{2020, 10, 1}, u"国庆节", DayLabelKind::festival},   // also 中秋节
        {{2022, 9, 10}, u"教师节", DayLabelKind::festival},   // also 中秋节
        {{2019, 2, 4}, u"立春", DayLabelKind::solarTerm},     // also 除夕
        {{2015, 2, 19}, u"雨水", DayLabelKind::solarTerm},    // also 春节
        {{2017, 12, 22}, u"冬至", DayLabelKind::solarTerm},
    };
    for (const Case& c : cases) {
        const DayLabelText label = LabelOf(c.date.year, c.date.month, c.date.day);
        EXPECT_EQ(label.text, c.text) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(label.kind, c.kind) << c.date.year << "-" << c.date.month << "-" << c.date.day;
    }
}

// The same dates with the almanac's labels and with the common ones.
TEST(DayLabel, ClassicAndCommonLabels) {
    struct Case {
        SolarDate date;
        std::u16string classic, common;
        DayLabelKind commonKind;
    };
    const Case cases[] = {
        {{2025, 7, 25}, u"六月", u"闰六月", DayLabelKind::plain},   // the first day of the leap month 6
        {{2025, 6, 25}, u"六月", u"六月", DayLabelKind::plain},     // the first day of month 6
        {{2017, 7, 23}, u"六月", u"闰六月", DayLabelKind::plain},
        {{2020, 5, 23}, u"四月", u"闰四月", DayLabelKind::plain},
        {{2033, 12, 22}, u"十一月", u"闰冬月", DayLabelKind::plain},  // the leap month 11
        {{2034, 1, 20}, u"大寒", u"大寒", DayLabelKind::solarTerm},   // the term over 腊月
        {{2025, 12, 20}, u"十一月", u"冬月", DayLabelKind::plain},
        {{2026, 1, 19}, u"十二月", u"腊月", DayLabelKind::plain},
        {{2026, 1, 26}, u"初八", u"腊八", DayLabelKind::festival},
        {{2026, 2, 10}, u"廿三", u"小年", DayLabelKind::festival},
        {{2019, 1, 13}, u"初八", u"腊八", DayLabelKind::festival},
        {{2019, 1, 28}, u"廿三", u"小年", DayLabelKind::festival},
        {{2018, 1, 24}, u"初八", u"腊八", DayLabelKind::festival},
        {{2017, 1, 27}, u"除夕", u"除夕", DayLabelKind::festival},
        {{2018, 2, 16}, u"春节", u"春节", DayLabelKind::festival},
        {{2025, 7, 31}, u"初七", u"初七", DayLabelKind::plain},      // no festival in a leap month
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day);
        EXPECT_EQ(LabelOf(c.date.year, c.date.month, c.date.day).text, c.classic);
        const DayLabelText common = LabelOf(c.date.year, c.date.month, c.date.day, DayLabels::Common);
        EXPECT_EQ(common.text, c.common);
        EXPECT_EQ(common.kind, c.commonKind);
    }
}

TEST(LunarFestivalName, LabaAndXiaonianOnlyAmongTheCommonOnes) {
    EXPECT_EQ(LunarFestivalName({2025, 12, 8, false}), u"");
    EXPECT_EQ(LunarFestivalName({2025, 12, 8, false}, DayLabels::Common), u"腊八");
    EXPECT_EQ(LunarFestivalName({2025, 12, 23, false}, DayLabels::Common), u"小年");
    EXPECT_EQ(LunarFestivalName({2025, 12, 29, false}, DayLabels::Common), u"除夕");  // 16 February 2026
    EXPECT_EQ(LunarFestivalName({2025, 11, 8, false}, DayLabels::Common), u"");
}

// Over the range every New Year's Day is 元旦 (no term falls on it), and every label
// has two or three characters, with either labels.
TEST(DayLabel, IsTwoOrThreeCharactersOnEveryDay) {
    for (int32_t n = 0; n <= LastDayNumber; ++n) {
        const SolarDate date = SolarFromDayNumber(n);
        for (const DayLabels labels : {DayLabels::Classic, DayLabels::Common}) {
            const DayLabelText label = DayLabel(date, LunarFromDayNumber(n), labels);
            ASSERT_TRUE(label.text.utf16().size() == 2 || label.text.utf16().size() == 3) << n;
            if (date.month == 1 && date.day == 1) {
                ASSERT_EQ(label.text, u"元旦") << date.year;
            }
        }
    }
}
