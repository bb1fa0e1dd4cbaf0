#include <gtest/gtest.h>

#include "calendar/day_facts.h"
#include "calendar/gregorian.h"
#include "calendar/names.h"
#include "rules/lunar_rules.h"
#include "tests/rules/rules_test_support.h"

TEST(LunarRules, VerdictsOfLunarAndSexagenaryDays) {
    ExpectVerdicts({
        // leap month 6 of 2017 counts as month 6: 阴错日 of month 6 on its 丁巳 day
        {2017, 7, 29, 7, "三伏日(减寿一年) + 上玄日之初七(减寿一年) + 丙丁日之丁日(得病) + 阴错日之六月丁巳日()"},
        // month 5's 阴错日 and 阳错日 are the same 丙午 day: both are reported
        {2011, 6, 20, 7, "二至之月之夏至(犯之必得急疾) + 丙丁日之丙日(得病) + 阴错日之五月丙午日() + 阳错日之五月丙午日()"},
        // the 丁酉 day of the 丁酉 year
        {2017, 3, 11, 10, "农历二月十四日() + 二分之月之惊蛰(生子五官四肢不全、父母有灾) + 值年太岁日(减寿一年) + 丙丁日之丁日(得病) + 十斋日(诸罪结集定其轻重)"},
        // 十大恶败日 of a 己 year (months 3 and 11) and of a 庚 year, in leap month 4
        {2019, 5, 1, 6, "农历三月廿七日(夺纪) + 十大恶败日()"},
        {2019, 12, 16, 5, "农历十一月廿一日() + 二至之月之大雪() + 丙丁日之丁日(得病) + 十大恶败日()"},
        {2020, 5, 29, 6, "农历四月初七日(减寿) + 上玄日之初七(减寿一年) + 十大恶败日()"},
        // 毁败日 by the length of the month that holds the date: the 30-day leap month 6,
        // the 29-day month 1, and day 18 of the 29-day month 9, which is neither
        {2017, 8, 9, 5, "三伏日(减寿一年) + 毁败日之大月十八(得病) + 十斋日(诸罪结集定其轻重)"},
        {2017, 2, 13, 4, "三辛日(减寿一年) + 毁败日之小月十七(得病)"},
        {2017, 11, 6, 8, "四绝日之立冬前一天(减寿五年) + 值年太岁日(减寿一年) + 丙丁日之丁日(得病) + 十斋日(诸罪结集定其轻重)"},
        // day 18 of lunar 1900's 29-day month 11 is no 毁败日
        {1901, 1, 8, 3, "丙丁日之丙日(得病) + 十斋日(诸罪结集定其轻重)"},
    });
}

namespace {

// The facts of a date, its lunar month and year replaced, for the checks that pair them.
DayFacts FactsWith(SolarDate date, uint16_t lunarMonth, uint16_t lunarYear) {
    DayFacts facts = FactsOf(date);
    facts.lunar.month = lunarMonth;
    facts.lunar.year = lunarYear;
    facts.yearIndex = uint8_t(SexagenaryYearIndex(lunarYear));
    return facts;
}

}  // namespace

// Only the year's stem decides: the 丁 year 2017 has no 十大恶败日 at all, while the 己
// year 2019 has one day in each of its months 3, 7, 10 and 11 that hold its day.
TEST(IsTenGreatEvilDay, FollowsTheStemOfTheLunarYear) {
    int matches2017 = 0;
    for (int32_t n = DayNumber(2017, 1, 1); n <= DayNumber(2018, 2, 28); ++n) {
        const DayFacts facts = FactsOf(SolarFromDayNumber(n));
        if (facts.lunar.year == 2017 && IsTenGreatEvilDay(facts)) ++matches2017;
    }
    EXPECT_EQ(matches2017, 0);

    EXPECT_TRUE(IsTenGreatEvilDay(FactsWith({2019, 5, 1}, 3, 2019)));    // 戊戌 in month 3
    EXPECT_FALSE(IsTenGreatEvilDay(FactsWith({2019, 5, 1}, 4, 2019)));   // the same day in another month
    EXPECT_FALSE(IsTenGreatEvilDay(FactsWith({2019, 5, 1}, 3, 2017)));   // the same day in a 丁 year
    EXPECT_TRUE(IsTenGreatEvilDay(FactsWith({2019, 5, 1}, 3, 2019 - 60)));
    EXPECT_FALSE(IsTenGreatEvilDay(FactsWith({2019, 5, 1}, 0, 2019)));
    EXPECT_FALSE(IsTenGreatEvilDay(FactsWith({2019, 5, 1}, 13, 2019)));
}

// 31 March 1984 is a 甲子 day in a 甲子 year, 1 August 2017 a 庚申 day: the first member
// that matches is the only one reported.
TEST(CheckCycleMarkerDays, ReportsTheFirstMemberOnly) {
    const auto nameOf = [](const RuleHit* hit) { return hit != nullptr ? hit->name.utf8() : "none"; };
    EXPECT_EQ(nameOf(CheckCycleMarkerDays(FactsOf({1984, 3, 31}))), "甲子日");
    EXPECT_EQ(nameOf(CheckCycleMarkerDays(FactsWith({2017, 8, 1}, 6, 2040))), "庚申日");  // 2040 is a 庚申 year
    EXPECT_EQ(nameOf(CheckCycleMarkerDays(FactsWith({2017, 8, 2}, 6, 2041))), "值年太岁日");  // 辛酉 day, 辛酉 year
}

// 7 January 2017 (lunar 2016-12-10, 甲午) matches no rule: every check answers none.
TEST(LunarRules, ChecksAnswerNothingWhenNothingMatches) {
    const DayFacts facts = FactsOf({2017, 1, 7});
    for (auto check : {CheckMonthlyDays, CheckThreePrimeDays, CheckQuarterMoonDays, CheckXinDays, CheckMonthEndDays,
                       CheckCycleMarkerDays, CheckBingDingDays, CheckRuinDays, CheckTenGreatEvilDays,
                       CheckYinErrorDays, CheckYangErrorDays, CheckTenFastDays}) {
        EXPECT_EQ(check(facts), nullptr);
    }
}
