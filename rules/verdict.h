// The day verdict: the twenty rule families of the almanac run on one day's facts in
// their fixed order, giving the ordered hits, their total and the grid's colour class.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "calendar/day_facts.h"
#include "calendar/static_text.h"

struct RuleOptions {
    bool tenFastDays = true;  // 十斋日 counts
};

// The families in the order of evaluation.
enum class RuleFamily : uint8_t {
    monthlyDays,          // 农历日: the almanac's entry for the lunar month and day
    equinoxMonths,        // 二分之月
    solsticeMonths,       // 二至之月
    afterWinterSolstice,  // 冬至后
    threePrimeDays,       // 三元日
    fourBeginnings,       // 四立日
    fourPartings,         // 四离日
    fourEndings,          // 四绝日
    earthGodDays,         // 二社日
    dogDays,              // 三伏日
    quarterMoonDays,      // 上玄日、下玄日
    xinDays,              // 三辛日
    monthEndDays,         // 晦日
    cycleMarkerDays,      // 甲子日、庚申日、值年太岁日
    bingDingDays,         // 丙丁日
    ruinDays,             // 毁败日
    tenGreatEvilDays,     // 十大恶败日
    yinErrorDays,         // 阴错日
    yangErrorDays,        // 阳错日
    tenFastDays,          // 十斋日
};
inline constexpr size_t RuleFamilyCount = 20;

struct RuleFamilyName {
    std::string_view ascii;  // "equinox-months"
    StaticText chinese;      // 二分之月
};
RuleFamilyName NameOf(RuleFamily family);

// One matched rule. Its texts are static.
struct RuleHit {
    StaticText name;         // 二分之月之惊蛰, 农历十一月十五日, 十斋日 ...
    StaticText consequence;  // may be empty
    uint16_t weight;         // 1 to 7
    RuleFamily family;
};

struct Verdict {
    std::array<RuleHit, RuleFamilyCount> hits;  // the first count, in evaluation order
    uint8_t count = 0;                          // a family adds at most one hit
    uint16_t total = 0;                         // the sum of the weights
    int severityClass = 0;                      // SeverityClass(total)

    std::span<const RuleHit> Hits() const { return {hits.data(), count}; }
};

// The month grid's colour class of a total: 0 to 6, and 7 for totals of 7 or more.
constexpr int SeverityClass(uint16_t total) { return total >= 7 ? 7 : total; }

// Runs every family on the day. Pure: the verdict depends on its arguments alone.
// A day outside 1901-2050 gets no hit.
Verdict Evaluate(const DayFacts& facts, RuleOptions options = {});
