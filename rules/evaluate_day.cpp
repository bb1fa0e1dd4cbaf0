#include "rules/evaluate_day.h"

#include <vector>

#include "calendar/lunar.h"
#include "rules/check_support.h"
#include "rules/lunar_rules.h"
#include "rules/monthly_day_table.h"
#include "rules/solar_term_rules.h"

using namespace std::string_view_literals;

namespace {

// Step 1: the almanac's own entry for the lunar month and day, named 农历<month><day>日.
uint16_t CheckMonthlyDayTable(uint16_t lunarMonth, uint16_t lunarDay, RuleHit& hit) {
    ClearHit(hit);
    if (lunarMonth < 1 || lunarMonth > 12 || lunarDay < 1 || lunarDay > 30) return 0;
    const MonthlyDayEntry& entry = MonthlyDayTable[size_t((lunarMonth - 1) * 30 + (lunarDay - 1))];
    if (entry.weight == 0) return 0;
    AssignLunarDateName(hit.name, u"农历"sv, lunarMonth, lunarDay);
    hit.consequence.assign(entry.consequence);
    return entry.weight;
}

// Step 12, 三辛日: every 辛 day.
uint16_t CheckXinDays(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit) {
    ClearHit(hit);
    if (DayIndexOf(context, gregorianDay) % 10 != 7) return 0;
    return ReportHit(hit, u"三辛日"sv, u"减寿一年"sv, 2);
}

// Step 13, 晦日: the last day of a lunar month, leap months included, found as the day
// whose following day is the first of a month. Every lunar month has 29 or 30 days, so
// only the lunar days 29 and 30 of the date (which the caller converted) need the
// conversion of the next day.
uint16_t CheckMonthEndDays(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarDay,
                           RuleHit& hit) {
    ClearHit(hit);
    if (lunarDay < 29) return 0;
    if (LunarFromDayNumber(DayNumberOf(context, gregorianDay) + 1).day != 1) return 0;
    return ReportHit(hit, u"晦日"sv, u"减寿一年"sv, 2);
}

// Step 17: 十大恶败日 carries no consequence.
uint16_t CheckTenGreatEvilDays(const EvaluatedMonth& context, uint16_t gregorianDay, uint16_t lunarMonth,
                               uint16_t lunarYear, RuleHit& hit) {
    ClearHit(hit);
    if (!IsTenGreatEvilDay(context, gregorianDay, lunarMonth, lunarYear)) return 0;
    return ReportHit(hit, u"十大恶败日"sv, u""sv, 1);
}

// Step 20, 十斋日: the ten monthly fast days, only while the check box is ticked.
uint16_t CheckTenFastDays(bool tenFastDaysOn, uint16_t lunarDay, RuleHit& hit) {
    ClearHit(hit);
    if (!tenFastDaysOn) return 0;
    switch (lunarDay) {
        case 1: case 8: case 14: case 15: case 18: case 23: case 24: case 28: case 29: case 30:
            return ReportHit(hit, u"十斋日"sv, u"诸罪结集定其轻重"sv, 1);
        default:
            return 0;
    }
}

// The scratch hit of every step is the next free slot of dayHits: a match stays where
// it was written, a miss leaves the slot empty for the next step. Slots kept from the
// previous evaluation lend their string buffers, so a redraw rarely allocates.
struct Verdict {
    std::vector<RuleHit>& hits;
    size_t count = 0;
    uint16_t total = 0;

    RuleHit& Scratch() {
        if (count == hits.size()) [[unlikely]] AddSlot();
        return hits[count];
    }
    [[gnu::noinline]] void AddSlot() { hits.emplace_back(); }  // out of line keeps Scratch small
    void Add(uint16_t weight) {
        if (weight == 0) return;
        total = uint16_t(total + weight);
        ++count;
    }
};

}  // namespace

// The rules hold for 1901-2050 only: a date outside that range, or a day outside 1 to 31,
// gets no hit.
uint16_t EvaluateDay(const EvaluatedMonth& context, bool tenFastDaysOn, std::vector<RuleHit>& hits,
                     uint16_t gregorianDay, uint16_t lunarMonth, uint16_t lunarDay, uint16_t lunarYear) {
    Verdict verdict{hits};
    if (InTableRange(context) && gregorianDay >= 1 && gregorianDay <= 31) {
        const EvaluatedMonth& c = context;
        const uint16_t d = gregorianDay;
        verdict.Add(CheckMonthlyDayTable(lunarMonth, lunarDay, verdict.Scratch()));
        verdict.Add(CheckEquinoxMonths(c, d, verdict.Scratch()));
        verdict.Add(CheckSolsticeMonths(c, d, verdict.Scratch()));
        verdict.Add(CheckAfterWinterSolstice(c, d, verdict.Scratch()));
        verdict.Add(CheckThreePrimeDays(lunarMonth, lunarDay, verdict.Scratch()));
        verdict.Add(CheckFourBeginnings(c, d, verdict.Scratch()));
        verdict.Add(CheckFourPartings(c, d, verdict.Scratch()));
        verdict.Add(CheckFourEndings(c, d, verdict.Scratch()));
        verdict.Add(CheckEarthGodDays(c, d, verdict.Scratch()));
        verdict.Add(CheckDogDays(c, d, verdict.Scratch()));
        verdict.Add(CheckQuarterMoonDays(lunarDay, verdict.Scratch()));
        verdict.Add(CheckXinDays(c, d, verdict.Scratch()));
        verdict.Add(CheckMonthEndDays(c, d, lunarDay, verdict.Scratch()));
        verdict.Add(CheckCycleMarkerDays(c, d, lunarYear, verdict.Scratch()));
        verdict.Add(CheckBingDingDays(c, d, verdict.Scratch()));
        verdict.Add(CheckRuinDays(c, d, lunarDay, verdict.Scratch()));
        verdict.Add(CheckTenGreatEvilDays(c, d, lunarMonth, lunarYear, verdict.Scratch()));
        verdict.Add(CheckYinErrorDays(c, d, lunarMonth, verdict.Scratch()));
        verdict.Add(CheckYangErrorDays(c, d, lunarMonth, verdict.Scratch()));
        verdict.Add(CheckTenFastDays(tenFastDaysOn, lunarDay, verdict.Scratch()));
    }
    hits.resize(verdict.count);
    return verdict.total;
}
