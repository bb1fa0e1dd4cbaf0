// The sexagenary windows of 冬至后 and 二社日 over every year of the range, against dates
// found by counting stem and branch days from the term days themselves.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calendar/day_facts.h"
#include "calendar/gregorian.h"
#include "calendar/names.h"
#include "calendar/solar_terms.h"
#include "rules/solar_term_rules.h"
#include "tests/rules/rules_test_support.h"

namespace {

int Stem(int32_t dayNumber) { return SexagenaryDayIndex(dayNumber) % 10; }
int Branch(int32_t dayNumber) { return SexagenaryDayIndex(dayNumber) % 12; }

// The count-th day after anchor (a day number) whose index satisfies wanted.
template <typename Wanted>
int32_t NthDayAfter(int32_t anchor, int count, Wanted wanted) {
    int32_t n = anchor;
    while (count > 0)
        if (wanted(++n)) --count;
    return n;
}

using Expected = std::map<int32_t, std::string>;  // day number -> the rule's name

std::string NameOf(const RuleHit* hit) { return hit != nullptr ? std::string(hit->name.utf8()) : ""; }

// Every day of the months of one year against the expected names; "" for no match.
void ExpectMonths(const RuleHit* (*check)(const DayFacts&), uint16_t year, std::initializer_list<uint16_t> months,
                  const Expected& expected) {
    for (uint16_t month : months) {
        for (uint16_t day = 1; day <= SolarMonthDays(year, month); ++day) {
            const int32_t n = DayNumber(year, month, day);
            const auto found = expected.find(n);
            EXPECT_EQ(NameOf(check(FactsOf({year, month, day}))), found != expected.end() ? found->second : "")
                << DateText(year, month, day);
        }
    }
}

}  // namespace

// The 庚 and 辛 days among the ten days after 冬至, and the third 戌 day after it. A
// January date is measured from 冬至 of its own year, as if that December came first.
TEST(CheckAfterWinterSolstice, EveryYearMatchesTheDaysCountedFromTheSolstice) {
    for (uint16_t year = FirstYear; year <= LastYear; ++year) {
        const uint16_t solstice = SecondTermDay(year, 12);
        Expected expected;
        const auto tenDaysAfter = [&](int32_t anchor, uint16_t month) {
            for (int32_t n = anchor + 1; n <= anchor + 10; ++n) {
                if (SolarFromDayNumber(n).month != month) continue;
                if (Stem(n) == 6) expected[n] = "冬至后的庚日";
                if (Stem(n) == 7) expected[n] = "冬至后的辛日";
            }
        };
        const int32_t december = DayNumber(year, 12, solstice);
        tenDaysAfter(december, 12);
        const int32_t beforeJanuary = DayNumber(year, 1, 1) - 1 - (31 - solstice);
        tenDaysAfter(beforeJanuary, 1);
        expected[NthDayAfter(beforeJanuary, 3, [](int32_t n) { return Branch(n) == 10; })] = "冬至后的戌日";
        SCOPED_TRACE(year);
        ExpectMonths(CheckAfterWinterSolstice, year, {1, 12}, expected);
    }
}

// 春社日 is the fifth 戊 day after 立春; 秋社日 the first 戊 day after September's day
// 立春 + 10, 立春 being February's.
TEST(CheckEarthGodDays, EveryYearMatchesTheWuDaysCountedFromLiChun) {
    const auto isWu = [](int32_t n) { return Stem(n) == 4; };
    for (uint16_t year = FirstYear; year <= LastYear; ++year) {
        const uint16_t liChun = FirstTermDay(year, 2);
        Expected expected;
        expected[NthDayAfter(DayNumber(year, 2, liChun), 5, isWu)] = "二社日之春社日";
        expected[NthDayAfter(DayNumber(year, 9, uint16_t(liChun + 10)), 1, isWu)] = "二社日之秋社日";
        SCOPED_TRACE(year);
        ExpectMonths(CheckEarthGodDays, year, {3, 9}, expected);
    }
}
