#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>

#include "calendar/day_facts.h"
#include "calendar/gregorian.h"
#include "rules/lunar_rules.h"
#include "rules/solar_term_rules.h"
#include "rules/verdict.h"
#include "tests/rules/rules_test_support.h"

TEST(Evaluate, VerdictsOfTheMonthlyTableAndTheDriversOwnRules) {
    ExpectVerdicts({
        // 上元: the table entry, 三元日 and 十斋日
        {2017, 2, 11, 9, "农历正月十五日(减寿,夺纪) + 三元日之农历正月十五日(减寿五年) + 十斋日(诸罪结集定其轻重)"},
        // a weight of 7 from the table; the 大雪 month measured from December of the same year
        {2018, 1, 1, 9, "农历十一月十五日(上半夜犯男死、下半夜犯女死) + 二至之月之大雪() + 十斋日(诸罪结集定其轻重)"},
        // day 10 of the leap month after month 6 uses month 6's entry
        {2017, 8, 1, 5, "农历六月初十日() + 三伏日(减寿一年) + 庚申日(减寿一年)"},
        {2017, 1, 28, 6, "农历正月初一日(削禄夺纪) + 十斋日(诸罪结集定其轻重)"},
        // day 30 of a 30-day month 12: its table entry, 晦日 and 十斋日
        {2017, 1, 27, 10, "农历十二月三十日(男女俱亡) + 晦日(减寿一年) + 十斋日(诸罪结集定其轻重)"},
        // day 30 of the 30-day leap month is its 晦日; the next day is day 1 of month 7
        {2017, 8, 21, 8, "农历六月三十日(减寿) + 三伏日(减寿一年) + 晦日(减寿一年) + 十斋日(诸罪结集定其轻重)"},
        {2017, 8, 22, 8, "农历七月初一日(夺纪) + 三辛日(减寿一年) + 十斋日(诸罪结集定其轻重)"},
        // day 29 of a 29-day month: 晦日; the 甲子 day of a 甲子 year is no 值年太岁日
        {1984, 3, 31, 10, "农历二月廿九日() + 二分之月之惊蛰(生子五官四肢不全、父母有灾) + 晦日(减寿一年) + 甲子日(减寿一年) + 十斋日(诸罪结集定其轻重)"},
        // the first and last days of the range, and the end of lunar 1900's month 11 (29 days)
        {1901, 1, 1, 7, "农历十一月十一日(削禄夺纪) + 二至之月之大雪()"},
        {1901, 1, 19, 6, "农历十一月廿九日() + 晦日(减寿一年) + 丙丁日之丁日(得病) + 十斋日(诸罪结集定其轻重)"},
        {2050, 12, 31, 4, "二至之月之大雪() + 毁败日之大月十八(得病) + 十斋日(诸罪结集定其轻重)"},
        {2017, 1, 7, 0, ""},
    });
}

TEST(Evaluate, TenFastDaysOffDropsOnlyThatRule) {
    const RuleOptions off{false};
    const Verdict lantern = EvaluateDate(2017, 2, 11, off);
    EXPECT_EQ(lantern.total, 8);
    EXPECT_EQ(VerdictText(lantern), "农历正月十五日(减寿,夺纪) + 三元日之农历正月十五日(减寿五年)");
    const Verdict fastOnly = EvaluateDate(2017, 7, 11, off);  // 十斋日 was its only rule
    EXPECT_EQ(fastOnly.total, 0);
    EXPECT_EQ(fastOnly.count, 0);
}

// Each hit names its family, and the families come in step order.
TEST(Evaluate, HitsCarryTheirFamilyAndWeightInStepOrder) {
    const Verdict verdict = EvaluateDate(1984, 3, 31);
    const std::pair<RuleFamily, uint16_t> expected[] = {
        {RuleFamily::monthlyDays, 1}, {RuleFamily::equinoxMonths, 4}, {RuleFamily::monthEndDays, 2},
        {RuleFamily::cycleMarkerDays, 2}, {RuleFamily::tenFastDays, 1}};
    ASSERT_EQ(verdict.count, std::size(expected));
    for (size_t i = 0; i < verdict.count; ++i) {
        EXPECT_EQ(verdict.hits[i].family, expected[i].first) << i;
        EXPECT_EQ(verdict.hits[i].weight, expected[i].second) << i;
    }
    EXPECT_EQ(NameOf(RuleFamily::monthlyDays).ascii, "monthly-days");
    EXPECT_EQ(NameOf(RuleFamily::equinoxMonths).chinese, u"二分之月");
    EXPECT_EQ(NameOf(RuleFamily::tenFastDays).chinese.utf8(), "十斋日");
}

// Over every day of the range: each check's hits name its own family; at most one hit a
// family, in step order, each with a weight of 1 to 7 and a name, the total their sum
// and the class its colour.
TEST(Evaluate, EveryDayOfTheRangeGivesAWellFormedVerdict) {
    using F = RuleFamily;
    const std::pair<F, const RuleHit* (*)(const DayFacts&)> checks[] = {
        {F::monthlyDays, CheckMonthlyDays}, {F::equinoxMonths, CheckEquinoxMonths},
        {F::solsticeMonths, CheckSolsticeMonths}, {F::afterWinterSolstice, CheckAfterWinterSolstice},
        {F::threePrimeDays, CheckThreePrimeDays}, {F::fourBeginnings, CheckFourBeginnings},
        {F::fourPartings, CheckFourPartings}, {F::fourEndings, CheckFourEndings},
        {F::earthGodDays, CheckEarthGodDays}, {F::dogDays, CheckDogDays},
        {F::quarterMoonDays, CheckQuarterMoonDays}, {F::xinDays, CheckXinDays},
        {F::monthEndDays, CheckMonthEndDays}, {F::cycleMarkerDays, CheckCycleMarkerDays},
        {F::bingDingDays, CheckBingDingDays}, {F::ruinDays, CheckRuinDays},
        {F::tenGreatEvilDays, CheckTenGreatEvilDays}, {F::yinErrorDays, CheckYinErrorDays},
        {F::yangErrorDays, CheckYangErrorDays}, {F::tenFastDays, CheckTenFastDays},
    };
    for (int32_t n = 0; n <= LastDayNumber; ++n) {
        const SolarDate date = SolarFromDayNumber(n);
        const DayFacts facts = FactsOf(date);
        for (const auto& [family, check] : checks) {
            const RuleHit* hit = check(facts);
            if (hit != nullptr) {
                ASSERT_EQ(hit->family, family) << DateText(date.year, date.month, date.day);
            }
        }
        const Verdict verdict = Evaluate(facts);
        uint16_t sum = 0;
        for (size_t i = 0; i < verdict.count; ++i) {
            const RuleHit& hit = verdict.hits[i];
            const std::string shown = DateText(date.year, date.month, date.day);
            if (i > 0) {
                ASSERT_LT(verdict.hits[i - 1].family, hit.family) << shown;
            }
            ASSERT_TRUE(hit.weight >= 1 && hit.weight <= 7 && !hit.name.empty()) << shown;
            sum = uint16_t(sum + hit.weight);
        }
        ASSERT_EQ(verdict.total, sum);
        ASSERT_EQ(verdict.severityClass, SeverityClass(sum));
    }
}

// The day labels are the calendar's reading of a day, not the almanac's: on every day
// both give the same hits with the same names.
TEST(Evaluate, TheDayLabelsChangeNoHit) {
    for (int32_t n = 0; n <= LastDayNumber; ++n) {
        const SolarDate date = SolarFromDayNumber(n);
        const Verdict classic = Evaluate(FactsOf(date, DayLabels::Classic));
        const Verdict common = Evaluate(FactsOf(date, DayLabels::Common));
        ASSERT_EQ(classic.count, common.count) << n;
        for (size_t i = 0; i < classic.count; ++i) {
            ASSERT_EQ(classic.hits[i].name.utf16(), common.hits[i].name.utf16()) << n;
            ASSERT_EQ(classic.hits[i].consequence.utf16(), common.hits[i].consequence.utf16()) << n;
        }
        ASSERT_EQ(classic.total, common.total) << n;
    }
}

// The families' names, for listing them: every one given, no two alike.
TEST(NameOf, NamesEveryFamilyOnce) {
    std::set<std::string_view> ascii;
    std::set<std::string_view> chinese;
    for (size_t i = 0; i < RuleFamilyCount; ++i) {
        const RuleFamilyName name = NameOf(RuleFamily(i));
        EXPECT_FALSE(name.ascii.empty() || name.chinese.empty()) << i;
        ascii.insert(name.ascii);
        chinese.insert(name.chinese.utf8());
    }
    EXPECT_EQ(ascii.size(), RuleFamilyCount);
    EXPECT_EQ(chinese.size(), RuleFamilyCount);
}

// Facts whose date lies outside the tables (no FactsOf gives them) match nothing.
TEST(Evaluate, DatesOutsideTheTablesMatchNothing) {
    const SolarDate outside[] = {{0, 7, 20}, {1900, 7, 20}, {2051, 7, 20}, {65535, 7, 20}, {2017, 0, 1},
                                 {2017, 13, 1}, {2017, 3, 0}, {2017, 3, 32}};
    for (const SolarDate& date : outside) {
        DayFacts facts = FactsOf({2017, 7, 20});
        facts.date = date;
        EXPECT_EQ(Evaluate(facts, RuleOptions{false}).count, 0) << date.year << "-" << date.month << "-" << date.day;
    }
}

// 7 March 2017 (lunar 2-10) matches only the 惊蛰 month by its date; impossible lunar
// months and days add no table entry and no lunar rule.
TEST(Evaluate, ImpossibleLunarDatesMatchNoLunarRule) {
    const std::pair<uint16_t, uint16_t> impossible[] = {{0, 1}, {13, 1}, {1, 0}, {1, 31}, {65535, 65535}};
    for (auto [lunarMonth, lunarDay] : impossible) {
        DayFacts facts = FactsOf({2017, 3, 7});
        facts.lunar.month = lunarMonth;
        facts.lunar.day = lunarDay;
        EXPECT_EQ(VerdictText(Evaluate(facts, RuleOptions{false})), "二分之月之惊蛰(生子五官四肢不全、父母有灾)")
            << lunarMonth << " " << lunarDay;
    }
}
