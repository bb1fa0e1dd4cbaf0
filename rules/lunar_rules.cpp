#include "rules/lunar_rules.h"

#include <array>

#include "rules/check_support.h"
#include "rules/monthly_day_table.h"

namespace {

constexpr StaticText OneYearOff = Text<u"减寿一年">;
constexpr StaticText FallsIll = Text<u"得病">;

// The names and the consequences of the monthly day table's entries.
constexpr auto MonthlyDayNames = MakeTextTable<360, [](size_t i) { return LunarDateName(u"农历", i); }>();
constexpr auto MonthlyDayConsequences = MakeTextTable<360, [](size_t i) { return MonthlyDayTable[i].consequence; }>();
// 三元日 falls on the 15th of the lunar months 1, 7 and 10.
constexpr uint16_t ThreePrimeMonths[3] = {1, 7, 10};
constexpr auto ThreePrimeNames = MakeTextTable<3, [](size_t i) {
    return LunarDateName(u"三元日之农历", LunarTableIndex(ThreePrimeMonths[i], 15));
}>();

// One sexagenary day of each lunar month 1 to 12, with the rule's name for it.
struct MonthDay {
    int dayIndex;
    StaticText name;
};

constexpr std::array<MonthDay, 12> YinErrorDays{{
    {46, Text<u"阴错日之正月庚戌日">},
    {57, Text<u"阴错日之二月辛酉日">},
    {56, Text<u"阴错日之三月庚申日">},
    {43, Text<u"阴错日之四月丁未日">},
    {42, Text<u"阴错日之五月丙午日">},
    {53, Text<u"阴错日之六月丁巳日">},
    {40, Text<u"阴错日之七月甲辰日">},
    {51, Text<u"阴错日之八月乙卯日">},
    {50, Text<u"阴错日之九月甲寅日">},
    {49, Text<u"阴错日之十月癸丑日">},
    {48, Text<u"阴错日之十一月壬子日">},
    {59, Text<u"阴错日之十二月癸亥日">},
}};

constexpr std::array<MonthDay, 12> YangErrorDays{{
    {50, Text<u"阳错日之正月甲寅日">},
    {51, Text<u"阳错日之二月乙卯日">},
    {40, Text<u"阳错日之三月甲辰日">},
    {53, Text<u"阳错日之四月丁巳日">},
    {42, Text<u"阳错日之五月丙午日">},
    {43, Text<u"阳错日之六月丁未日">},
    {56, Text<u"阳错日之七月庚申日">},
    {57, Text<u"阳错日之八月辛酉日">},
    {46, Text<u"阳错日之九月庚戌日">},
    {59, Text<u"阳错日之十月癸亥日">},
    {48, Text<u"阳错日之十一月壬子日">},
    {49, Text<u"阳错日之十二月癸丑日">},
}};

// 十大恶败日 by the lunar year's stem mod 5 (甲己, 乙庚, 丙辛, 丁壬, 戊癸): lunar month and
// sexagenary day index; a month of 0 ends a row.
struct EvilDay {
    uint16_t lunarMonth;
    int dayIndex;
};

constexpr std::array<std::array<EvilDay, 4>, 5> TenGreatEvilDays{{
    {{{3, 34}, {7, 59}, {10, 32}, {11, 23}}},  // 甲, 己: 戊戌 癸亥 丙申 丁亥
    {{{4, 8}, {9, 41}, {0, 0}, {0, 0}}},       // 乙, 庚: 壬申 乙巳
    {{{3, 17}, {9, 16}, {10, 40}, {0, 0}}},    // 丙, 辛: 辛巳 庚辰 甲辰
    {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}},        // 丁, 壬: none
    {{{6, 25}, {0, 0}, {0, 0}, {0, 0}}},       // 戊, 癸: 己丑
}};

bool IsLunarMonth(uint16_t lunarMonth) { return lunarMonth >= 1 && lunarMonth <= 12; }

RuleHit CheckErrorDay(const std::array<MonthDay, 12>& table, const DayFacts& day) {
    if (!IsLunarMonth(day.lunar.month)) return {};
    const MonthDay& entry = table[size_t(day.lunar.month - 1)];
    if (day.dayIndex != entry.dayIndex) return {};
    return Match(entry.name, StaticText{}, 1);
}

}  // namespace

RuleHit CheckMonthlyDays(const DayFacts& day) {
    if (!InLunarTable(day.lunar.month, day.lunar.day)) return {};
    const size_t i = LunarTableIndex(day.lunar.month, day.lunar.day);
    const uint16_t weight = MonthlyDayTable[i].weight;
    if (weight == 0) return {};
    return Match(MonthlyDayNames[i], MonthlyDayConsequences[i], weight);
}

RuleHit CheckThreePrimeDays(const DayFacts& day) {
    if (day.lunar.day != 15) return {};
    for (size_t i = 0; i < 3; ++i)
        if (day.lunar.month == ThreePrimeMonths[i]) return Match(ThreePrimeNames[i], Text<u"减寿五年">, 3);
    return {};
}

RuleHit CheckQuarterMoonDays(const DayFacts& day) {
    switch (day.lunar.day) {
        case 7: return Match(Text<u"上玄日之初七">, OneYearOff, 2);
        case 8: return Match(Text<u"上玄日之初八">, OneYearOff, 2);
        case 22: return Match(Text<u"下玄日之二十二">, OneYearOff, 2);
        case 23: return Match(Text<u"下玄日之二十三">, OneYearOff, 2);
        default: return {};
    }
}

// Every 辛 day.
RuleHit CheckXinDays(const DayFacts& day) {
    if (day.dayIndex % 10 != 7) return {};
    return Match(Text<u"三辛日">, OneYearOff, 2);
}

// The last day of a lunar month, leap months included: the day whose next day is the
// first of a month.
RuleHit CheckMonthEndDays(const DayFacts& day) {
    if (!day.nextDayStartsMonth) return {};
    return Match(Text<u"晦日">, OneYearOff, 2);
}

RuleHit CheckCycleMarkerDays(const DayFacts& day) {
    if (day.dayIndex == 0) return Match(Text<u"甲子日">, OneYearOff, 2);
    if (day.dayIndex == 56) return Match(Text<u"庚申日">, OneYearOff, 2);
    if (day.dayIndex == day.yearIndex) return Match(Text<u"值年太岁日">, OneYearOff, 2);
    return {};
}

RuleHit CheckBingDingDays(const DayFacts& day) {
    const int stem = day.dayIndex % 10;
    if (stem == 2) return Match(Text<u"丙丁日之丙日">, FallsIll, 2);
    if (stem == 3) return Match(Text<u"丙丁日之丁日">, FallsIll, 2);
    return {};
}

RuleHit CheckRuinDays(const DayFacts& day) {
    if (day.lunar.day == 18 && day.lunarMonthDays == 30) return Match(Text<u"毁败日之大月十八">, FallsIll, 2);
    if (day.lunar.day == 17 && day.lunarMonthDays == 29) return Match(Text<u"毁败日之小月十七">, FallsIll, 2);
    return {};
}

bool IsTenGreatEvilDay(const DayFacts& day) {
    if (!IsLunarMonth(day.lunar.month)) return false;
    for (const EvilDay& evil : TenGreatEvilDays[size_t(day.yearIndex % 10 % 5)])
        if (evil.lunarMonth == day.lunar.month) return evil.dayIndex == day.dayIndex;
    return false;
}

// 十大恶败日 carries no consequence.
RuleHit CheckTenGreatEvilDays(const DayFacts& day) {
    if (!IsTenGreatEvilDay(day)) return {};
    return Match(Text<u"十大恶败日">, StaticText{}, 1);
}

RuleHit CheckYinErrorDays(const DayFacts& day) { return CheckErrorDay(YinErrorDays, day); }

RuleHit CheckYangErrorDays(const DayFacts& day) { return CheckErrorDay(YangErrorDays, day); }

// The ten monthly fast days.
RuleHit CheckTenFastDays(const DayFacts& day) {
    switch (day.lunar.day) {
        case 1: case 8: case 14: case 15: case 18: case 23: case 24: case 28: case 29: case 30:
            return Match(Text<u"十斋日">, Text<u"诸罪结集定其轻重">, 1);
        default:
            return {};
    }
}
