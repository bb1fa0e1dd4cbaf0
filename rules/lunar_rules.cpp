#include "rules/lunar_rules.h"

#include <array>
#include <string_view>

#include "calendar/lunar.h"
#include "rules/check_support.h"

using namespace std::string_view_literals;

namespace {

constexpr std::u16string_view OneYearOff = u"减寿一年";
constexpr std::u16string_view FallsIll = u"得病";

// One sexagenary day of each lunar month 1 to 12, with the rule's name for it.
struct MonthDay {
    int dayIndex;
    std::u16string_view name;
};

constexpr std::array<MonthDay, 12> YinErrorDays{{
    {46, u"阴错日之正月庚戌日"},
    {57, u"阴错日之二月辛酉日"},
    {56, u"阴错日之三月庚申日"},
    {43, u"阴错日之四月丁未日"},
    {42, u"阴错日之五月丙午日"},
    {53, u"阴错日之六月丁巳日"},
    {40, u"阴错日之七月甲辰日"},
    {51, u"阴错日之八月乙卯日"},
    {50, u"阴错日之九月甲寅日"},
    {49, u"阴错日之十月癸丑日"},
    {48, u"阴错日之十一月壬子日"},
    {59, u"阴错日之十二月癸亥日"},
}};

constexpr std::array<MonthDay, 12> YangErrorDays{{
    {50, u"阳错日之正月甲寅日"},
    {51, u"阳错日之二月乙卯日"},
    {40, u"阳错日之三月甲辰日"},
    {53, u"阳错日之四月丁巳日"},
    {42, u"阳错日之五月丙午日"},
    {43, u"阳错日之六月丁未日"},
    {56, u"阳错日之七月庚申日"},
    {57, u"阳错日之八月辛酉日"},
    {46, u"阳错日之九月庚戌日"},
    {59, u"阳错日之十月癸亥日"},
    {48, u"阳错日之十一月壬子日"},
    {49, u"阳错日之十二月癸丑日"},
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

uint16_t CheckErrorDay(const std::array<MonthDay, 12>& table, const EvaluatedMonth& context,
                       uint16_t gregorianDay, uint16_t lunarMonth, RuleHit& hit) {
    ClearHit(hit);
    if (!IsLunarMonth(lunarMonth)) return 0;
    const MonthDay& entry = table[size_t(lunarMonth - 1)];
    if (DayIndexOf(context, gregorianDay) != entry.dayIndex) return 0;
    return ReportHit(hit, entry.name, u""sv, 1);
}

}  // namespace

uint16_t CheckThreePrimeDays(uint16_t lunarMonth, uint16_t lunarDay, RuleHit& hit) {
    ClearHit(hit);
    if (lunarDay != 15 || (lunarMonth != 1 && lunarMonth != 7 && lunarMonth != 10)) return 0;
    AssignLunarDateName(hit.name, u"三元日之农历"sv, lunarMonth, lunarDay);
    hit.consequence.assign(u"减寿五年"sv);
    return 3;
}

uint16_t CheckQuarterMoonDays(uint16_t lunarDay, RuleHit& hit) {
    ClearHit(hit);
    switch (lunarDay) {
        case 7: return ReportHit(hit, u"上玄日之初七"sv, OneYearOff, 2);
        case 8: return ReportHit(hit, u"上玄日之初八"sv, OneYearOff, 2);
        case 22: return ReportHit(hit, u"下玄日之二十二"sv, OneYearOff, 2);
        case 23: return ReportHit(hit, u"下玄日之二十三"sv, OneYearOff, 2);
        default: return 0;
    }
}

uint16_t CheckCycleMarkerDays(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarYear,
                              RuleHit& hit) {
    ClearHit(hit);
    const int index = DayIndexOf(context, gregorianDay);
    if (index == 0) return ReportHit(hit, u"甲子日"sv, OneYearOff, 2);
    if (index == 56) return ReportHit(hit, u"庚申日"sv, OneYearOff, 2);
    if (index == YearIndexOf(lunarYear)) return ReportHit(hit, u"值年太岁日"sv, OneYearOff, 2);
    return 0;
}

uint16_t CheckBingDingDays(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit) {
    ClearHit(hit);
    const int stem = DayIndexOf(context, gregorianDay) % 10;
    if (stem == 2) return ReportHit(hit, u"丙丁日之丙日"sv, FallsIll, 2);
    if (stem == 3) return ReportHit(hit, u"丙丁日之丁日"sv, FallsIll, 2);
    return 0;
}

// Only days 17 and 18 can match, so only they pay for the conversion that finds the
// length of the month.
uint16_t CheckRuinDays(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarDay, RuleHit& hit) {
    ClearHit(hit);
    if (lunarDay != 17 && lunarDay != 18) return 0;
    const uint16_t monthLength = LunarMonthLength(LunarFromDayNumber(DayNumberOf(context, gregorianDay)));
    if (lunarDay == 18 && monthLength == 30) return ReportHit(hit, u"毁败日之大月十八"sv, FallsIll, 2);
    if (lunarDay == 17 && monthLength == 29) return ReportHit(hit, u"毁败日之小月十七"sv, FallsIll, 2);
    return 0;
}

bool IsTenGreatEvilDay(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarMonth,
                       uint16_t lunarYear) {
    if (!IsLunarMonth(lunarMonth)) return false;
    for (const EvilDay& day : TenGreatEvilDays[size_t(YearIndexOf(lunarYear) % 10 % 5)])
        if (day.lunarMonth == lunarMonth) return day.dayIndex == DayIndexOf(context, gregorianDay);
    return false;
}

uint16_t CheckYinErrorDays(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarMonth,
                           RuleHit& hit) {
    return CheckErrorDay(YinErrorDays, context, gregorianDay, lunarMonth, hit);
}

uint16_t CheckYangErrorDays(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarMonth,
                            RuleHit& hit) {
    return CheckErrorDay(YangErrorDays, context, gregorianDay, lunarMonth, hit);
}
