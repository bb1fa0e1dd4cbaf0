// Rule checks whose days are fixed by the lunar date, by the sexagenary day, or by the
// day against the lunar month or year. Each returns the matching member of its family,
// a constant, or nullptr for none. A leap month counts as the month whose number it
// carries. Lunar months outside 1-12 and days outside 1-30 match nothing. Defined here,
// so that the driver's table inlines them: every day evaluated runs all of them.
#pragma once
#include <array>

#include "calendar/day_facts.h"
#include "calendar/static_text.h"
#include "rules/check_support.h"
#include "rules/monthly_day_table.h"
#include "rules/verdict.h"

namespace lunar_rules {

inline constexpr StaticText OneYearOff = Text<u"减寿一年">;
inline constexpr StaticText FallsIll = Text<u"得病">;

using F = RuleFamily;

// The hit of every entry of the monthly day table; a weight of 0 is no hit.
inline constexpr auto MonthlyDayNames = MakeTextTable<360, [](size_t i) { return LunarDateName(u"农历", i); }>();
inline constexpr auto MonthlyDayConsequences = MakeTextTable<360, [](size_t i) { return MonthlyDayTable[i].consequence; }>();
inline constexpr std::array<RuleHit, 360> MonthlyDayHits = [] {
    std::array<RuleHit, 360> hits{};
    for (size_t i = 0; i < 360; ++i)
        hits[i] = {MonthlyDayNames[i], MonthlyDayConsequences[i], MonthlyDayTable[i].weight, F::monthlyDays};
    return hits;
}();

// 三元日 falls on the 15th of the lunar months 1, 7 and 10.
inline constexpr uint16_t ThreePrimeMonths[3] = {1, 7, 10};
inline constexpr auto ThreePrimeNames = MakeTextTable<3, [](size_t i) {
    return LunarDateName(u"三元日之农历", LunarTableIndex(ThreePrimeMonths[i], 15));
}>();
inline constexpr RuleHit ThreePrimeHits[3] = {
    {ThreePrimeNames[0], Text<u"减寿五年">, 3, F::threePrimeDays},
    {ThreePrimeNames[1], Text<u"减寿五年">, 3, F::threePrimeDays},
    {ThreePrimeNames[2], Text<u"减寿五年">, 3, F::threePrimeDays},
};

inline constexpr RuleHit QuarterMoons[4] = {
    {Text<u"上玄日之初七">, OneYearOff, 2, F::quarterMoonDays},
    {Text<u"上玄日之初八">, OneYearOff, 2, F::quarterMoonDays},
    {Text<u"下玄日之二十二">, OneYearOff, 2, F::quarterMoonDays},
    {Text<u"下玄日之二十三">, OneYearOff, 2, F::quarterMoonDays},
};
inline constexpr RuleHit XinDay{Text<u"三辛日">, OneYearOff, 2, F::xinDays};
inline constexpr RuleHit MonthEnd{Text<u"晦日">, OneYearOff, 2, F::monthEndDays};
inline constexpr RuleHit JiaZiDay{Text<u"甲子日">, OneYearOff, 2, F::cycleMarkerDays};
inline constexpr RuleHit GengShenDay{Text<u"庚申日">, OneYearOff, 2, F::cycleMarkerDays};
inline constexpr RuleHit YearGodDay{Text<u"值年太岁日">, OneYearOff, 2, F::cycleMarkerDays};
inline constexpr RuleHit BingDay{Text<u"丙丁日之丙日">, FallsIll, 2, F::bingDingDays};
inline constexpr RuleHit DingDay{Text<u"丙丁日之丁日">, FallsIll, 2, F::bingDingDays};
inline constexpr RuleHit LongMonthRuin{Text<u"毁败日之大月十八">, FallsIll, 2, F::ruinDays};
inline constexpr RuleHit ShortMonthRuin{Text<u"毁败日之小月十七">, FallsIll, 2, F::ruinDays};
inline constexpr RuleHit TenGreatEvilDay{Text<u"十大恶败日">, {}, 1, F::tenGreatEvilDays};  // no consequence
inline constexpr RuleHit TenFastDay{Text<u"十斋日">, Text<u"诸罪结集定其轻重">, 1, F::tenFastDays};

// One sexagenary day of each lunar month 1 to 12, with the rule's name for it.
struct MonthDay {
    int dayIndex;
    RuleHit hit;
};

inline constexpr std::array<MonthDay, 12> YinErrorDays{{
    {46, {Text<u"阴错日之正月庚戌日">, {}, 1, F::yinErrorDays}},
    {57, {Text<u"阴错日之二月辛酉日">, {}, 1, F::yinErrorDays}},
    {56, {Text<u"阴错日之三月庚申日">, {}, 1, F::yinErrorDays}},
    {43, {Text<u"阴错日之四月丁未日">, {}, 1, F::yinErrorDays}},
    {42, {Text<u"阴错日之五月丙午日">, {}, 1, F::yinErrorDays}},
    {53, {Text<u"阴错日之六月丁巳日">, {}, 1, F::yinErrorDays}},
    {40, {Text<u"阴错日之七月甲辰日">, {}, 1, F::yinErrorDays}},
    {51, {Text<u"阴错日之八月乙卯日">, {}, 1, F::yinErrorDays}},
    {50, {Text<u"阴错日之九月甲寅日">, {}, 1, F::yinErrorDays}},
    {49, {Text<u"阴错日之十月癸丑日">, {}, 1, F::yinErrorDays}},
    {48, {Text<u"阴错日之十一月壬子日">, {}, 1, F::yinErrorDays}},
    {59, {Text<u"阴错日之十二月癸亥日">, {}, 1, F::yinErrorDays}},
}};

inline constexpr std::array<MonthDay, 12> YangErrorDays{{
    {50, {Text<u"阳错日之正月甲寅日">, {}, 1, F::yangErrorDays}},
    {51, {Text<u"阳错日之二月乙卯日">, {}, 1, F::yangErrorDays}},
    {40, {Text<u"阳错日之三月甲辰日">, {}, 1, F::yangErrorDays}},
    {53, {Text<u"阳错日之四月丁巳日">, {}, 1, F::yangErrorDays}},
    {42, {Text<u"阳错日之五月丙午日">, {}, 1, F::yangErrorDays}},
    {43, {Text<u"阳错日之六月丁未日">, {}, 1, F::yangErrorDays}},
    {56, {Text<u"阳错日之七月庚申日">, {}, 1, F::yangErrorDays}},
    {57, {Text<u"阳错日之八月辛酉日">, {}, 1, F::yangErrorDays}},
    {46, {Text<u"阳错日之九月庚戌日">, {}, 1, F::yangErrorDays}},
    {59, {Text<u"阳错日之十月癸亥日">, {}, 1, F::yangErrorDays}},
    {48, {Text<u"阳错日之十一月壬子日">, {}, 1, F::yangErrorDays}},
    {49, {Text<u"阳错日之十二月癸丑日">, {}, 1, F::yangErrorDays}},
}};

// 十大恶败日 by the lunar year's stem mod 5 (甲己, 乙庚, 丙辛, 丁壬, 戊癸): lunar month and
// sexagenary day index; a month of 0 ends a row.
struct EvilDay {
    uint16_t lunarMonth;
    int dayIndex;
};

inline constexpr std::array<std::array<EvilDay, 4>, 5> TenGreatEvilDays{{
    {{{3, 34}, {7, 59}, {10, 32}, {11, 23}}},  // 甲, 己: 戊戌 癸亥 丙申 丁亥
    {{{4, 8}, {9, 41}, {0, 0}, {0, 0}}},       // 乙, 庚: 壬申 乙巳
    {{{3, 17}, {9, 16}, {10, 40}, {0, 0}}},    // 丙, 辛: 辛巳 庚辰 甲辰
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},        // 丁, 壬: none
    {{{6, 25}, {0, 0}, {0, 0}, {0, 0}}},       // 戊, 癸: 己丑
}};

inline bool IsLunarMonth(uint16_t lunarMonth) { return lunarMonth >= 1 && lunarMonth <= 12; }

inline const RuleHit* CheckErrorDay(const std::array<MonthDay, 12>& table, const DayFacts& day) {
    if (!IsLunarMonth(day.lunar.month)) return nullptr;
    const MonthDay& entry = table[size_t(day.lunar.month - 1)];
    return day.dayIndex == entry.dayIndex ? &entry.hit : nullptr;
}


// The monthly day table: weight 1 to 7, named 农历<month><day>日.
inline const RuleHit* CheckMonthlyDays(const DayFacts& day) {
    if (!InLunarTable(day.lunar.month, day.lunar.day)) return nullptr;
    const RuleHit& hit = MonthlyDayHits[LunarTableIndex(day.lunar.month, day.lunar.day)];
    return hit.weight != 0 ? &hit : nullptr;
}

// 三元日: 3
inline const RuleHit* CheckThreePrimeDays(const DayFacts& day) {
    if (day.lunar.day != 15) return nullptr;
    for (size_t i = 0; i < 3; ++i)
        if (day.lunar.month == ThreePrimeMonths[i]) return &ThreePrimeHits[i];
    return nullptr;
}

// 上玄日, 下玄日: 2
inline const RuleHit* CheckQuarterMoonDays(const DayFacts& day) {
    switch (day.lunar.day) {
        case 7: return &QuarterMoons[0];
        case 8: return &QuarterMoons[1];
        case 22: return &QuarterMoons[2];
        case 23: return &QuarterMoons[3];
        default: return nullptr;
    }
}

// 三辛日, every 辛 day: 2
inline const RuleHit* CheckXinDays(const DayFacts& day) { return day.dayIndex % 10 == 7 ? &XinDay : nullptr; }

// 晦日, the last day of a lunar month, leap months included: the day whose next day
// is the first of a month: 2
inline const RuleHit* CheckMonthEndDays(const DayFacts& day) { return day.nextDayStartsMonth ? &MonthEnd : nullptr; }

// 甲子日, then 庚申日, then 值年太岁日 (the day of the lunar year's own index): 2
inline const RuleHit* CheckCycleMarkerDays(const DayFacts& day) {
    if (day.dayIndex == 0) return &JiaZiDay;
    if (day.dayIndex == 56) return &GengShenDay;
    if (day.dayIndex == day.yearIndex) return &YearGodDay;
    return nullptr;
}

// 丙丁日: 2
inline const RuleHit* CheckBingDingDays(const DayFacts& day) {
    const int stem = day.dayIndex % 10;
    if (stem == 2) return &BingDay;
    if (stem == 3) return &DingDay;
    return nullptr;
}

// 毁败日: day 18 of a 30-day month, day 17 of a 29-day month, the month being the one
// that holds the day (a leap month by its own length): 2
inline const RuleHit* CheckRuinDays(const DayFacts& day) {
    if (day.lunar.day == 18 && day.lunarMonthDays == 30) return &LongMonthRuin;
    if (day.lunar.day == 17 && day.lunarMonthDays == 29) return &ShortMonthRuin;
    return nullptr;
}

// 十大恶败日: the lunar year's stem pairs some lunar months with one sexagenary day each.
inline bool IsTenGreatEvilDay(const DayFacts& day) {
    if (!IsLunarMonth(day.lunar.month)) return false;
    for (const EvilDay& evil : TenGreatEvilDays[size_t(day.yearIndex % 10 % 5)])
        if (evil.lunarMonth == day.lunar.month) return evil.dayIndex == day.dayIndex;
    return false;
}

// 十大恶败日: 1
inline const RuleHit* CheckTenGreatEvilDays(const DayFacts& day) {
    return IsTenGreatEvilDay(day) ? &TenGreatEvilDay : nullptr;
}

// 阴错日: 1
inline const RuleHit* CheckYinErrorDays(const DayFacts& day) { return CheckErrorDay(YinErrorDays, day); }

// 阳错日: 1
inline const RuleHit* CheckYangErrorDays(const DayFacts& day) { return CheckErrorDay(YangErrorDays, day); }

// 十斋日, the ten monthly fast days: 1. The driver runs it only when asked to.
inline const RuleHit* CheckTenFastDays(const DayFacts& day) {
    switch (day.lunar.day) {
        case 1: case 8: case 14: case 15: case 18: case 23: case 24: case 28: case 29: case 30:
            return &TenFastDay;
        default:
            return nullptr;
    }
}

}  // namespace lunar_rules

using lunar_rules::CheckMonthlyDays;
using lunar_rules::CheckThreePrimeDays;
using lunar_rules::CheckQuarterMoonDays;
using lunar_rules::CheckXinDays;
using lunar_rules::CheckMonthEndDays;
using lunar_rules::CheckCycleMarkerDays;
using lunar_rules::CheckBingDingDays;
using lunar_rules::CheckRuinDays;
using lunar_rules::CheckTenGreatEvilDays;
using lunar_rules::CheckYinErrorDays;
using lunar_rules::CheckYangErrorDays;
using lunar_rules::CheckTenFastDays;
using lunar_rules::IsTenGreatEvilDay;
