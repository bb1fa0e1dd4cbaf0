// Rule checks whose days are fixed by the solar terms of the day's Gregorian year. Each
// returns the matching member of its family, a constant, or nullptr for none. They read
// no lunar value; the driver runs them only on days of 1901 to 2050. Defined here, so
// that the driver's table inlines them: every day evaluated runs all of them.
#pragma once
#include <array>

#include "calendar/day_facts.h"
#include "calendar/gregorian.h"
#include "calendar/static_text.h"
#include "rules/dog_days_table.h"
#include "rules/verdict.h"

namespace solar_term_rules {

inline constexpr StaticText FiveYearsOff = Text<u"减寿五年">;
inline constexpr StaticText EquinoxHarm = Text<u"犯之必得危疾">;
inline constexpr StaticText SolsticeHarm = Text<u"犯之必得急疾">;
inline constexpr StaticText WithinTheYear = Text<u"犯之皆主在一年内亡">;
inline constexpr StaticText EarthGodHarm = Text<u"减寿五年 另：社日受胎者，毛发皆白">;

using F = RuleFamily;

inline constexpr RuleHit SpringEquinox{Text<u"二分之月之春分">, EquinoxHarm, 3, F::equinoxMonths};
inline constexpr RuleHit JingZheMonth{Text<u"二分之月之惊蛰">, Text<u"生子五官四肢不全、父母有灾">, 4, F::equinoxMonths};
inline constexpr RuleHit AutumnEquinox{Text<u"二分之月之秋分">, EquinoxHarm, 3, F::equinoxMonths};
inline constexpr RuleHit BaiLuMonth{Text<u"二分之月之白露">, Text<u"杀气浸盛，阳气日衰">, 3, F::equinoxMonths};

inline constexpr RuleHit SummerSolstice{Text<u"二至之月之夏至">, SolsticeHarm, 3, F::solsticeMonths};
inline constexpr RuleHit WinterSolstice{Text<u"二至之月之冬至">, SolsticeHarm, 3, F::solsticeMonths};
inline constexpr RuleHit MangZhongMonth{Text<u"二至之月之芒种">, {}, 1, F::solsticeMonths};
inline constexpr RuleHit DaXueMonth{Text<u"二至之月之大雪">, {}, 1, F::solsticeMonths};

inline constexpr RuleHit GengAfterSolstice{Text<u"冬至后的庚日">, WithinTheYear, 6, F::afterWinterSolstice};
inline constexpr RuleHit XinAfterSolstice{Text<u"冬至后的辛日">, WithinTheYear, 6, F::afterWinterSolstice};
inline constexpr RuleHit XuAfterSolstice{Text<u"冬至后的戌日">, WithinTheYear, 6, F::afterWinterSolstice};

// The four terms that begin the seasons (3, 9, 15, 21) and the two equinoxes and two
// solstices (6, 12, 18, 24), in term order.
inline constexpr std::array<RuleHit, 4> Beginnings{{
    {Text<u"四立日之立春">, FiveYearsOff, 3, F::fourBeginnings},
    {Text<u"四立日之立夏">, FiveYearsOff, 3, F::fourBeginnings},
    {Text<u"四立日之立秋">, FiveYearsOff, 3, F::fourBeginnings},
    {Text<u"四立日之立冬">, FiveYearsOff, 3, F::fourBeginnings},
}};
inline constexpr std::array<RuleHit, 4> Partings{{
    {Text<u"四离日之春分前一天">, FiveYearsOff, 3, F::fourPartings},
    {Text<u"四离日之夏至前一天">, FiveYearsOff, 3, F::fourPartings},
    {Text<u"四离日之秋分前一天">, FiveYearsOff, 3, F::fourPartings},
    {Text<u"四离日之冬至前一天">, FiveYearsOff, 3, F::fourPartings},
}};
inline constexpr std::array<RuleHit, 4> Endings{{
    {Text<u"四绝日之立春前一天">, FiveYearsOff, 3, F::fourEndings},
    {Text<u"四绝日之立夏前一天">, FiveYearsOff, 3, F::fourEndings},
    {Text<u"四绝日之立秋前一天">, FiveYearsOff, 3, F::fourEndings},
    {Text<u"四绝日之立冬前一天">, FiveYearsOff, 3, F::fourEndings},
}};

inline constexpr RuleHit SpringEarthGod{Text<u"二社日之春社日">, EarthGodHarm, 3, F::earthGodDays};
inline constexpr RuleHit AutumnEarthGod{Text<u"二社日之秋社日">, EarthGodHarm, 3, F::earthGodDays};
inline constexpr RuleHit DogDay{Text<u"三伏日">, Text<u"减寿一年">, 2, F::dogDays};

inline bool WithinThreeDays(int day, int termDay) { return termDay - 3 <= day && day <= termDay + 3; }


// 二分之月: 4 or 3
inline const RuleHit* CheckEquinoxMonths(const DayFacts& day) {
    const uint16_t month = day.date.month;
    const int d = day.date.day;
    if (month == 3 || month == 4) {
        const int jingZhe = day.terms.jingZhe;
        if (month == 3 && WithinThreeDays(d, day.terms.chunFen)) return &SpringEquinox;
        if ((month == 3 && d >= jingZhe) || (month == 4 && d < jingZhe)) return &JingZheMonth;
    }
    if (month == 9 || month == 10) {
        const int baiLu = day.terms.baiLu;
        if (month == 9 && WithinThreeDays(d, day.terms.qiuFen)) return &AutumnEquinox;
        if ((month == 9 && d >= baiLu) || (month == 10 && d < baiLu)) return &BaiLuMonth;
    }
    return nullptr;
}

// 二至之月: 3 or 1. December's terms are those of the day's year, also for a January date.
inline const RuleHit* CheckSolsticeMonths(const DayFacts& day) {
    const uint16_t month = day.date.month;
    const int d = day.date.day;
    if (month == 6 && WithinThreeDays(d, day.terms.xiaZhi)) return &SummerSolstice;
    if (month == 12 && WithinThreeDays(d, day.terms.dongZhi)) return &WinterSolstice;
    if (month == 6 || month == 7) {
        const int mangZhong = day.terms.mangZhong;
        if ((month == 6 && d >= mangZhong) || (month == 7 && d < mangZhong)) return &MangZhongMonth;
    }
    if (month == 12 || month == 1) {
        const int daXue = day.terms.daXue;
        if ((month == 12 && d >= daXue) || (month == 1 && d < daXue)) return &DaXueMonth;
    }
    return nullptr;
}

// 冬至后: 6. The ten days after 冬至 (December counted with 31 days, running into January) take
// their 庚 and 辛 days; the January days 25 to 36 after it take their one 戌 day. A
// January date measures against 冬至 of its own year.
inline const RuleHit* CheckAfterWinterSolstice(const DayFacts& day) {
    const uint16_t month = day.date.month;
    if (month != 12 && month != 1) return nullptr;
    const int winterSolstice = day.terms.dongZhi;
    const int d = day.date.day;
    if ((month == 12 && d > winterSolstice) || (month == 1 && d <= winterSolstice - 21)) {
        if (day.dayIndex % 10 == 6) return &GengAfterSolstice;
        if (day.dayIndex % 10 == 7) return &XinAfterSolstice;
        return nullptr;
    }
    if (month == 1 && winterSolstice - 7 < d && d <= winterSolstice + 5 && day.dayIndex % 12 == 10)
        return &XuAfterSolstice;
    return nullptr;
}

// 四立日: 3
inline const RuleHit* CheckFourBeginnings(const DayFacts& day) {
    if (day.termNumber % 6 != 3) return nullptr;
    return &Beginnings[size_t(day.termNumber / 6)];
}

// 四离日, the day before an equinox or solstice: 3
inline const RuleHit* CheckFourPartings(const DayFacts& day) {
    const int term = day.nextDayTermNumber;
    if (term == 0 || term % 6 != 0) return nullptr;
    return &Partings[size_t(term / 6 - 1)];
}

// 四绝日, the day before a term that begins a season: 3
inline const RuleHit* CheckFourEndings(const DayFacts& day) {
    if (day.nextDayTermNumber % 6 != 3) return nullptr;
    return &Endings[size_t(day.nextDayTermNumber / 6)];
}

// 二社日: 3. The fifth 戊 day after 立春 (days 41 to 50 after it) in March, and the 戊 day of the
// September window counted from the same February 立春 day.
inline const RuleHit* CheckEarthGodDays(const DayFacts& day) {
    const uint16_t month = day.date.month;
    if (month != 3 && month != 9) return nullptr;
    if (day.dayIndex % 10 != 4) return nullptr;
    const int liChun = day.terms.liChun;
    const int d = day.date.day;
    if (month == 3) {
        const int start = liChun - (IsLeapYear(day.date.year) ? 1 : 0) + 12;
        return start < d && d <= start + 10 ? &SpringEarthGod : nullptr;
    }
    return liChun + 10 < d && d <= liChun + 20 ? &AutumnEarthGod : nullptr;
}

// 三伏日: 2
inline const RuleHit* CheckDogDays(const DayFacts& day) {
    const uint16_t month = day.date.month;
    if ((month != 7 && month != 8) || day.date.year < FirstYear || day.date.year > LastYear) return nullptr;
    const uint16_t period = DogDaysTable[size_t(day.date.year - FirstYear)];
    if ((month == 7 && day.date.day >= period / 100) || (month == 8 && day.date.day <= period % 100)) return &DogDay;
    return nullptr;
}

}  // namespace solar_term_rules

using solar_term_rules::CheckEquinoxMonths;
using solar_term_rules::CheckSolsticeMonths;
using solar_term_rules::CheckAfterWinterSolstice;
using solar_term_rules::CheckFourBeginnings;
using solar_term_rules::CheckFourPartings;
using solar_term_rules::CheckFourEndings;
using solar_term_rules::CheckEarthGodDays;
using solar_term_rules::CheckDogDays;
