#include "rules/verdict.h"

#include <cassert>
#include <utility>

#include "rules/lunar_rules.h"
#include "rules/solar_term_rules.h"

namespace {

struct RuleStep {
    RuleFamily family;
    const RuleHit* (*check)(const DayFacts&);
    RuleFamilyName name;
};

// The twenty families in the order of evaluation: every step runs on every day.
constexpr RuleStep Steps[RuleFamilyCount] = {
    {RuleFamily::monthlyDays, CheckMonthlyDays, {"monthly-days", Text<u"农历日">}},
    {RuleFamily::equinoxMonths, CheckEquinoxMonths, {"equinox-months", Text<u"二分之月">}},
    {RuleFamily::solsticeMonths, CheckSolsticeMonths, {"solstice-months", Text<u"二至之月">}},
    {RuleFamily::afterWinterSolstice, CheckAfterWinterSolstice, {"after-winter-solstice", Text<u"冬至后">}},
    {RuleFamily::threePrimeDays, CheckThreePrimeDays, {"three-prime-days", Text<u"三元日">}},
    {RuleFamily::fourBeginnings, CheckFourBeginnings, {"four-beginnings", Text<u"四立日">}},
    {RuleFamily::fourPartings, CheckFourPartings, {"four-partings", Text<u"四离日">}},
    {RuleFamily::fourEndings, CheckFourEndings, {"four-endings", Text<u"四绝日">}},
    {RuleFamily::earthGodDays, CheckEarthGodDays, {"earth-god-days", Text<u"二社日">}},
    {RuleFamily::dogDays, CheckDogDays, {"dog-days", Text<u"三伏日">}},
    {RuleFamily::quarterMoonDays, CheckQuarterMoonDays, {"quarter-moon-days", Text<u"上玄日、下玄日">}},
    {RuleFamily::xinDays, CheckXinDays, {"xin-days", Text<u"三辛日">}},
    {RuleFamily::monthEndDays, CheckMonthEndDays, {"month-end-days", Text<u"晦日">}},
    {RuleFamily::cycleMarkerDays, CheckCycleMarkerDays, {"cycle-marker-days", Text<u"甲子日、庚申日、值年太岁日">}},
    {RuleFamily::bingDingDays, CheckBingDingDays, {"bing-ding-days", Text<u"丙丁日">}},
    {RuleFamily::ruinDays, CheckRuinDays, {"ruin-days", Text<u"毁败日">}},
    {RuleFamily::tenGreatEvilDays, CheckTenGreatEvilDays, {"ten-great-evil-days", Text<u"十大恶败日">}},
    {RuleFamily::yinErrorDays, CheckYinErrorDays, {"yin-error-days", Text<u"阴错日">}},
    {RuleFamily::yangErrorDays, CheckYangErrorDays, {"yang-error-days", Text<u"阳错日">}},
    {RuleFamily::tenFastDays, CheckTenFastDays, {"ten-fast-days", Text<u"十斋日">}},
};

constexpr bool StepsFollowTheFamilies() {
    for (size_t i = 0; i < RuleFamilyCount; ++i)
        if (Steps[i].family != RuleFamily(i)) return false;
    return true;
}
static_assert(StepsFollowTheFamilies());

// The rules hold for the years of the tables only, on real months and days.
bool Evaluable(const SolarDate& date) {
    return date.year >= FirstYear && date.year <= LastYear && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= 31;
}

// Step I of the table, a direct call the compiler can inline.
template <size_t I>
void RunStep(const DayFacts& facts, RuleOptions options, Verdict& verdict) {
    if constexpr (Steps[I].family == RuleFamily::tenFastDays) {
        if (!options.tenFastDays) return;
    }
    const RuleHit* hit = Steps[I].check(facts);
    if (hit == nullptr) return;
    assert(hit->family == Steps[I].family);
    verdict.total = uint16_t(verdict.total + hit->weight);
    verdict.hits[verdict.count++] = *hit;
}

}  // namespace

RuleFamilyName NameOf(RuleFamily family) { return Steps[size_t(family)].name; }

Verdict Evaluate(const DayFacts& facts, RuleOptions options) {
    Verdict verdict;
    if (Evaluable(facts.date)) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            (RunStep<I>(facts, options, verdict), ...);
        }(std::make_index_sequence<RuleFamilyCount>{});
    }
    verdict.severityClass = SeverityClass(verdict.total);
    return verdict;
}
