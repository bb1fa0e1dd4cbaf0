#include <gtest/gtest.h>


#include "calendar/day_facts.h"
#include "rules/solar_term_rules.h"
#include "tests/rules/rules_test_support.h"

namespace {

using SolarCheck = const RuleHit* (*)(const DayFacts&);

// Every day from firstDay to lastDay of one month gets the same answer from the check.
struct Window {
    SolarCheck check;
    uint16_t year, month, firstDay, lastDay;
    const char* name;  // "" for no match
    uint16_t weight;
};

void ExpectWindows(std::initializer_list<Window> windows) {
    for (const Window& w : windows) {
        for (uint16_t day = w.firstDay; day <= w.lastDay; ++day) {
            SCOPED_TRACE(DateText(w.year, w.month, day));
            const RuleHit* hit = w.check(FactsOf({w.year, w.month, day}));
            EXPECT_EQ(hit != nullptr ? hit->weight : 0, w.weight);
            EXPECT_EQ(hit != nullptr ? hit->name.utf8() : "", w.name);
        }
    }
}

}  // namespace

// 2017: 惊蛰 5 March, 春分 20 March, 白露 7 September, 秋分 23 September.
TEST(CheckEquinoxMonths, TheWindowsOf2017) {
    ExpectWindows({
        {CheckEquinoxMonths, 2017, 3, 1, 4, "", 0},
        {CheckEquinoxMonths, 2017, 3, 5, 16, "二分之月之惊蛰", 4},
        {CheckEquinoxMonths, 2017, 3, 17, 23, "二分之月之春分", 3},
        {CheckEquinoxMonths, 2017, 3, 24, 31, "二分之月之惊蛰", 4},
        {CheckEquinoxMonths, 2017, 4, 1, 4, "二分之月之惊蛰", 4},
        {CheckEquinoxMonths, 2017, 4, 5, 30, "", 0},
        {CheckEquinoxMonths, 2017, 9, 1, 6, "", 0},
        {CheckEquinoxMonths, 2017, 9, 7, 19, "二分之月之白露", 3},
        {CheckEquinoxMonths, 2017, 9, 20, 26, "二分之月之秋分", 3},
        {CheckEquinoxMonths, 2017, 9, 27, 30, "二分之月之白露", 3},
        {CheckEquinoxMonths, 2017, 10, 1, 6, "二分之月之白露", 3},
        {CheckEquinoxMonths, 2017, 10, 7, 31, "", 0},
    });
}

// 2017: 芒种 5 June, 夏至 21 June, 大雪 7 December, 冬至 22 December; January measures
// against December of its own year.
TEST(CheckSolsticeMonths, TheWindowsOf2017) {
    ExpectWindows({
        {CheckSolsticeMonths, 2017, 6, 1, 4, "", 0},
        {CheckSolsticeMonths, 2017, 6, 5, 17, "二至之月之芒种", 1},
        {CheckSolsticeMonths, 2017, 6, 18, 24, "二至之月之夏至", 3},
        {CheckSolsticeMonths, 2017, 6, 25, 30, "二至之月之芒种", 1},
        {CheckSolsticeMonths, 2017, 7, 1, 4, "二至之月之芒种", 1},
        {CheckSolsticeMonths, 2017, 7, 5, 31, "", 0},
        {CheckSolsticeMonths, 2017, 12, 1, 6, "", 0},
        {CheckSolsticeMonths, 2017, 12, 7, 18, "二至之月之大雪", 1},
        {CheckSolsticeMonths, 2017, 12, 19, 25, "二至之月之冬至", 3},
        {CheckSolsticeMonths, 2017, 12, 26, 31, "二至之月之大雪", 1},
        {CheckSolsticeMonths, 2017, 1, 1, 6, "二至之月之大雪", 1},
        {CheckSolsticeMonths, 2017, 1, 7, 31, "", 0},
    });
}

// 冬至 is 22 December in 2017 and in 2018; the 庚 and 辛 days before it, and the 戊戌 of
// 6 January 2018 before the 戌 window, do not count.
TEST(CheckAfterWinterSolstice, TheTenDaysAfterAndTheJanuaryWindow) {
    ExpectWindows({
        {CheckAfterWinterSolstice, 2017, 12, 1, 28, "", 0},
        {CheckAfterWinterSolstice, 2017, 12, 29, 29, "冬至后的庚日", 6},
        {CheckAfterWinterSolstice, 2017, 12, 30, 30, "冬至后的辛日", 6},
        {CheckAfterWinterSolstice, 2017, 12, 31, 31, "", 0},
        {CheckAfterWinterSolstice, 2018, 1, 1, 17, "", 0},
        {CheckAfterWinterSolstice, 2018, 1, 18, 18, "冬至后的戌日", 6},
        {CheckAfterWinterSolstice, 2018, 1, 19, 31, "", 0},
    });
}

// The fifth 戊 day after 立春: 2017 (L = 3) on 22 March and 18 September; 2020, a leap
// year with L = 4, on 16 March and 22 September.
TEST(CheckEarthGodDays, OnlyTheWuDayOfEachWindow) {
    ExpectWindows({
        {CheckEarthGodDays, 2017, 3, 1, 21, "", 0},
        {CheckEarthGodDays, 2017, 3, 22, 22, "二社日之春社日", 3},
        {CheckEarthGodDays, 2017, 3, 23, 31, "", 0},
        {CheckEarthGodDays, 2017, 9, 1, 17, "", 0},
        {CheckEarthGodDays, 2017, 9, 18, 18, "二社日之秋社日", 3},
        {CheckEarthGodDays, 2017, 9, 19, 30, "", 0},
        {CheckEarthGodDays, 2020, 3, 1, 15, "", 0},
        {CheckEarthGodDays, 2020, 3, 16, 16, "二社日之春社日", 3},
        {CheckEarthGodDays, 2020, 3, 17, 31, "", 0},
        {CheckEarthGodDays, 2020, 9, 1, 21, "", 0},
        {CheckEarthGodDays, 2020, 9, 22, 22, "二社日之秋社日", 3},
        {CheckEarthGodDays, 2020, 9, 23, 30, "", 0},
    });
}

// 2017's period is 1221: 12 July to 21 August.
TEST(CheckDogDays, ThePeriodOf2017) {
    ExpectWindows({
        {CheckDogDays, 2017, 6, 1, 30, "", 0},
        {CheckDogDays, 2017, 7, 1, 11, "", 0},
        {CheckDogDays, 2017, 7, 12, 31, "三伏日", 2},
        {CheckDogDays, 2017, 8, 1, 21, "三伏日", 2},
        {CheckDogDays, 2017, 8, 22, 31, "", 0},
    });
}

// 立春 3 February, 春分 20 March, 立冬 7 November 2017: the term day itself and the
// day before it.
TEST(CheckFourBeginningsPartingsEndings, TheTermDayAndTheDayBefore) {
    ExpectWindows({
        {CheckFourBeginnings, 2017, 2, 2, 2, "", 0},
        {CheckFourBeginnings, 2017, 2, 3, 3, "四立日之立春", 3},
        {CheckFourBeginnings, 2017, 3, 20, 20, "", 0},  // 春分 begins no season
        {CheckFourEndings, 2017, 2, 2, 2, "四绝日之立春前一天", 3},
        {CheckFourEndings, 2017, 2, 3, 3, "", 0},
        {CheckFourEndings, 2017, 11, 6, 6, "四绝日之立冬前一天", 3},
        {CheckFourEndings, 2017, 3, 19, 19, "", 0},
        {CheckFourPartings, 2017, 3, 19, 19, "四离日之春分前一天", 3},
        {CheckFourPartings, 2017, 3, 20, 20, "", 0},
        {CheckFourPartings, 2017, 12, 21, 21, "四离日之冬至前一天", 3},
        {CheckFourPartings, 2017, 2, 2, 2, "", 0},
    });
}

// 秋分 1913 on 23 September (白露 on the 8th) and 立夏 1977 on 5 May, the days of their
// instants: the 秋分 window, 四离 and 四立, 四绝 move with them.
TEST(SolarTermRules, FollowTheTermsMovedToTheDayOfTheirInstant) {
    ExpectWindows({
        {CheckEquinoxMonths, 1913, 9, 8, 19, "二分之月之白露", 3},
        {CheckEquinoxMonths, 1913, 9, 20, 26, "二分之月之秋分", 3},
        {CheckEquinoxMonths, 1913, 9, 27, 30, "二分之月之白露", 3},
        {CheckFourPartings, 1913, 9, 21, 21, "", 0},
        {CheckFourPartings, 1913, 9, 22, 22, "四离日之秋分前一天", 3},
        {CheckFourPartings, 1913, 9, 23, 24, "", 0},
        {CheckFourEndings, 1977, 5, 3, 3, "", 0},
        {CheckFourEndings, 1977, 5, 4, 4, "四绝日之立夏前一天", 3},
        {CheckFourEndings, 1977, 5, 5, 6, "", 0},
        {CheckFourBeginnings, 1977, 5, 4, 4, "", 0},
        {CheckFourBeginnings, 1977, 5, 5, 5, "四立日之立夏", 3},
        {CheckFourBeginnings, 1977, 5, 6, 6, "", 0},
    });
}

TEST(SolarTermRules, VerdictsOfTermDays) {
    ExpectVerdicts({
        {2017, 3, 22, 8, "农历二月廿五日(减寿) + 二分之月之春分(犯之必得危疾) + 二社日之春社日(减寿五年 另：社日受胎者，毛发皆白)"},
        {2017, 9, 18, 9, "农历七月廿八日(得病) + 二分之月之白露(杀气浸盛，阳气日衰) + 二社日之秋社日(减寿五年 另：社日受胎者，毛发皆白) + 十斋日(诸罪结集定其轻重)"},
        {2020, 3, 16, 11, "农历二月廿三日() + 二分之月之惊蛰(生子五官四肢不全、父母有灾) + 二社日之春社日(减寿五年 另：社日受胎者，毛发皆白) + 下玄日之二十三(减寿一年) + 十斋日(诸罪结集定其轻重)"},
        {2020, 9, 22, 9, "农历八月初六日(减寿) + 二分之月之秋分(犯之必得危疾) + 二社日之秋社日(减寿五年 另：社日受胎者，毛发皆白)"},
        {2017, 7, 12, 7, "农历六月十九日(夺纪) + 三伏日(减寿一年)"},
        {2017, 12, 29, 7, "二至之月之大雪() + 冬至后的庚日(犯之皆主在一年内亡)"},
        {2017, 12, 30, 9, "二至之月之大雪() + 冬至后的辛日(犯之皆主在一年内亡) + 三辛日(减寿一年)"},
        {2018, 1, 18, 6, "冬至后的戌日(犯之皆主在一年内亡)"},
        {2017, 2, 3, 9, "农历正月初七日(损寿) + 四立日之立春(减寿五年) + 上玄日之初七(减寿一年) + 三辛日(减寿一年)"},
        {2017, 2, 2, 7, "农历正月初六日(减寿) + 四绝日之立春前一天(减寿五年) + 庚申日(减寿一年)"},
        {2017, 3, 19, 8, "二分之月之春分(犯之必得危疾) + 四离日之春分前一天(减寿五年) + 下玄日之二十二(减寿一年)"},
    });
}
