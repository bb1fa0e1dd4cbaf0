#include "rules/solar_term_rules.h"

#include <array>
#include <string_view>

#include "calendar/gregorian.h"
#include "calendar/solar_terms.h"
#include "rules/check_support.h"
#include "rules/dog_days_table.h"

using namespace std::string_view_literals;

namespace {

constexpr std::u16string_view FiveYearsOff = u"减寿五年";
constexpr std::u16string_view EquinoxHarm = u"犯之必得危疾";
constexpr std::u16string_view SolsticeHarm = u"犯之必得急疾";
constexpr std::u16string_view WithinTheYear = u"犯之皆主在一年内亡";
constexpr std::u16string_view EarthGodHarm = u"减寿五年 另：社日受胎者，毛发皆白";

// The four terms that begin the seasons (3, 9, 15, 21) and the two equinoxes and two
// solstices (6, 12, 18, 24), in term order.
constexpr std::array<std::u16string_view, 4> BeginningNames{
    u"四立日之立春", u"四立日之立夏", u"四立日之立秋", u"四立日之立冬"};
constexpr std::array<std::u16string_view, 4> EndingNames{
    u"四绝日之立春前一天", u"四绝日之立夏前一天", u"四绝日之立秋前一天", u"四绝日之立冬前一天"};
constexpr std::array<std::u16string_view, 4> PartingNames{
    u"四离日之春分前一天", u"四离日之夏至前一天", u"四离日之秋分前一天", u"四离日之冬至前一天"};

bool WithinThreeDays(int day, int termDay) { return termDay - 3 <= day && day <= termDay + 3; }

// Term number of day x of the evaluated month, with no carry into the next month.
int TermOn(const EvaluatedMonth& context, int x) {
    return SolarTermNumber(context.displayYear, context.displayMonth, uint16_t(x));
}

// The terms that begin the seasons are the first terms of February, May, August and
// November; the equinoxes and solstices the second terms of March, June, September and
// December. Other months are answered without the term table.
bool MayBeginSeason(uint16_t month) { return month % 3 == 2; }
bool MayTurnSeason(uint16_t month) { return month % 3 == 0; }

}  // namespace

uint16_t CheckEquinoxMonths(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit) {
    ClearHit(hit);
    if (!InTableRange(context)) return 0;
    const uint16_t year = context.displayYear;
    const uint16_t month = context.displayMonth;
    const int d = gregorianDay;
    if (month == 3 || month == 4) {
        const int jingZhe = FirstTermDay(year, 3);
        if (month == 3 && WithinThreeDays(d, SecondTermDay(year, 3)))
            return ReportHit(hit, u"二分之月之春分"sv, EquinoxHarm, 3);
        if ((month == 3 && d >= jingZhe) || (month == 4 && d < jingZhe))
            return ReportHit(hit, u"二分之月之惊蛰"sv, u"生子五官四肢不全、父母有灾"sv, 4);
    }
    if (month == 9 || month == 10) {
        const int baiLu = FirstTermDay(year, 9);
        if (month == 9 && WithinThreeDays(d, SecondTermDay(year, 9)))
            return ReportHit(hit, u"二分之月之秋分"sv, EquinoxHarm, 3);
        if ((month == 9 && d >= baiLu) || (month == 10 && d < baiLu))
            return ReportHit(hit, u"二分之月之白露"sv, u"杀气浸盛，阳气日衰"sv, 3);
    }
    return 0;
}

// December's terms are those of the evaluated year, also for a January date.
uint16_t CheckSolsticeMonths(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit) {
    ClearHit(hit);
    if (!InTableRange(context)) return 0;
    const uint16_t year = context.displayYear;
    const uint16_t month = context.displayMonth;
    const int d = gregorianDay;
    if (month == 6 && WithinThreeDays(d, SecondTermDay(year, 6)))
        return ReportHit(hit, u"二至之月之夏至"sv, SolsticeHarm, 3);
    if (month == 12 && WithinThreeDays(d, SecondTermDay(year, 12)))
        return ReportHit(hit, u"二至之月之冬至"sv, SolsticeHarm, 3);
    if (month == 6 || month == 7) {
        const int mangZhong = FirstTermDay(year, 6);
        if ((month == 6 && d >= mangZhong) || (month == 7 && d < mangZhong))
            return ReportHit(hit, u"二至之月之芒种"sv, u""sv, 1);
    }
    if (month == 12 || month == 1) {
        const int daXue = FirstTermDay(year, 12);
        if ((month == 12 && d >= daXue) || (month == 1 && d < daXue))
            return ReportHit(hit, u"二至之月之大雪"sv, u""sv, 1);
    }
    return 0;
}

// The ten days after 冬至 (December counted with 31 days, running into January) take
// their 庚 and 辛 days; the January days 25 to 36 after it take their one 戌 day. A
// January date measures against 冬至 of its own year.
uint16_t CheckAfterWinterSolstice(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit) {
    ClearHit(hit);
    if (!InTableRange(context)) return 0;
    const uint16_t month = context.displayMonth;
    if (month != 12 && month != 1) return 0;
    const int winterSolstice = SecondTermDay(context.displayYear, 12);
    const int d = gregorianDay;
    const int index = DayIndexOf(context, gregorianDay);
    if ((month == 12 && d > winterSolstice) || (month == 1 && d <= winterSolstice - 21)) {
        if (index % 10 == 6) return ReportHit(hit, u"冬至后的庚日"sv, WithinTheYear, 6);
        if (index % 10 == 7) return ReportHit(hit, u"冬至后的辛日"sv, WithinTheYear, 6);
        return 0;
    }
    if (month == 1 && winterSolstice - 7 < d && d <= winterSolstice + 5 && index % 12 == 10)
        return ReportHit(hit, u"冬至后的戌日"sv, WithinTheYear, 6);
    return 0;
}

uint16_t CheckFourBeginnings(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit) {
    ClearHit(hit);
    if (!MayBeginSeason(context.displayMonth) || !InTableRange(context)) return 0;
    const int term = TermOn(context, gregorianDay);
    if (term % 6 != 3) return 0;
    return ReportHit(hit, BeginningNames[size_t(term / 6)], FiveYearsOff, 3);
}

uint16_t CheckFourPartings(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit) {
    ClearHit(hit);
    if (!MayTurnSeason(context.displayMonth) || !InTableRange(context)) return 0;
    const int term = TermOn(context, gregorianDay + 1);
    if (term == 0 || term % 6 != 0) return 0;
    return ReportHit(hit, PartingNames[size_t(term / 6 - 1)], FiveYearsOff, 3);
}

uint16_t CheckFourEndings(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit) {
    ClearHit(hit);
    if (!MayBeginSeason(context.displayMonth) || !InTableRange(context)) return 0;
    const int term = TermOn(context, gregorianDay + 1);
    if (term % 6 != 3) return 0;
    return ReportHit(hit, EndingNames[size_t(term / 6)], FiveYearsOff, 3);
}

// The fifth 戊 day after 立春 (days 41 to 50 after it) in March, and the 戊 day of the
// September window counted from the same February 立春 day.
uint16_t CheckEarthGodDays(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit) {
    ClearHit(hit);
    if (!InTableRange(context)) return 0;
    const uint16_t month = context.displayMonth;
    if (month != 3 && month != 9) return 0;
    if (DayIndexOf(context, gregorianDay) % 10 != 4) return 0;
    const int liChun = FirstTermDay(context.displayYear, 2);
    const int d = gregorianDay;
    if (month == 3) {
        const int start = liChun - (IsLeapYear(context.displayYear) ? 1 : 0) + 12;
        if (start < d && d <= start + 10) return ReportHit(hit, u"二社日之春社日"sv, EarthGodHarm, 3);
        return 0;
    }
    if (liChun + 10 < d && d <= liChun + 20) return ReportHit(hit, u"二社日之秋社日"sv, EarthGodHarm, 3);
    return 0;
}

uint16_t CheckDogDays(const EvaluatedMonth& context, uint16_t gregorianDay, RuleHit& hit) {
    ClearHit(hit);
    if (!InTableRange(context)) return 0;
    const uint16_t period = DogDaysTable[size_t(context.displayYear - FirstYear)];
    const uint16_t month = context.displayMonth;
    if ((month == 7 && gregorianDay >= period / 100) || (month == 8 && gregorianDay <= period % 100))
        return ReportHit(hit, u"三伏日"sv, u"减寿一年"sv, 2);
    return 0;
}
