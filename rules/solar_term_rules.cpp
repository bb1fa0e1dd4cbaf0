#include "rules/solar_term_rules.h"

#include <array>

#include "calendar/gregorian.h"
#include "rules/check_support.h"
#include "rules/dog_days_table.h"

namespace {

constexpr StaticText FiveYearsOff = Text<u"减寿五年">;
constexpr StaticText EquinoxHarm = Text<u"犯之必得危疾">;
constexpr StaticText SolsticeHarm = Text<u"犯之必得急疾">;
constexpr StaticText WithinTheYear = Text<u"犯之皆主在一年内亡">;
constexpr StaticText EarthGodHarm = Text<u"减寿五年 另：社日受胎者，毛发皆白">;

// The four terms that begin the seasons (3, 9, 15, 21) and the two equinoxes and two
// solstices (6, 12, 18, 24), in term order.
constexpr std::array<StaticText, 4> BeginningNames{Text<u"四立日之立春">, Text<u"四立日之立夏">,
                                                   Text<u"四立日之立秋">, Text<u"四立日之立冬">};
constexpr std::array<StaticText, 4> EndingNames{Text<u"四绝日之立春前一天">, Text<u"四绝日之立夏前一天">,
                                                Text<u"四绝日之立秋前一天">, Text<u"四绝日之立冬前一天">};
constexpr std::array<StaticText, 4> PartingNames{Text<u"四离日之春分前一天">, Text<u"四离日之夏至前一天">,
                                                 Text<u"四离日之秋分前一天">, Text<u"四离日之冬至前一天">};

bool WithinThreeDays(int day, int termDay) { return termDay - 3 <= day && day <= termDay + 3; }

}  // namespace

RuleHit CheckEquinoxMonths(const DayFacts& day) {
    const uint16_t month = day.date.month;
    const int d = day.date.day;
    if (month == 3 || month == 4) {
        const int jingZhe = day.terms.jingZhe;
        if (month == 3 && WithinThreeDays(d, day.terms.chunFen)) return Match(Text<u"二分之月之春分">, EquinoxHarm, 3);
        if ((month == 3 && d >= jingZhe) || (month == 4 && d < jingZhe))
            return Match(Text<u"二分之月之惊蛰">, Text<u"生子五官四肢不全、父母有灾">, 4);
    }
    if (month == 9 || month == 10) {
        const int baiLu = day.terms.baiLu;
        if (month == 9 && WithinThreeDays(d, day.terms.qiuFen)) return Match(Text<u"二分之月之秋分">, EquinoxHarm, 3);
        if ((month == 9 && d >= baiLu) || (month == 10 && d < baiLu))
            return Match(Text<u"二分之月之白露">, Text<u"杀气浸盛，阳气日衰">, 3);
    }
    return {};
}

// December's terms are those of the day's year, also for a January date.
RuleHit CheckSolsticeMonths(const DayFacts& day) {
    const uint16_t month = day.date.month;
    const int d = day.date.day;
    if (month == 6 && WithinThreeDays(d, day.terms.xiaZhi)) return Match(Text<u"二至之月之夏至">, SolsticeHarm, 3);
    if (month == 12 && WithinThreeDays(d, day.terms.dongZhi)) return Match(Text<u"二至之月之冬至">, SolsticeHarm, 3);
    if (month == 6 || month == 7) {
        const int mangZhong = day.terms.mangZhong;
        if ((month == 6 && d >= mangZhong) || (month == 7 && d < mangZhong))
            return Match(Text<u"二至之月之芒种">, StaticText{}, 1);
    }
    if (month == 12 || month == 1) {
        const int daXue = day.terms.daXue;
        if ((month == 12 && d >= daXue) || (month == 1 && d < daXue))
            return Match(Text<u"二至之月之大雪">, StaticText{}, 1);
    }
    return {};
}

// The ten days after 冬至 (December counted with 31 days, running into January) take
// their 庚 and 辛 days; the January days 25 to 36 after it take their one 戌 day. A
// January date measures against 冬至 of its own year.
RuleHit CheckAfterWinterSolstice(const DayFacts& day) {
    const uint16_t month = day.date.month;
    if (month != 12 && month != 1) return {};
    const int winterSolstice = day.terms.dongZhi;
    const int d = day.date.day;
    if ((month == 12 && d > winterSolstice) || (month == 1 && d <= winterSolstice - 21)) {
        if (day.dayIndex % 10 == 6) return Match(Text<u"冬至后的庚日">, WithinTheYear, 6);
        if (day.dayIndex % 10 == 7) return Match(Text<u"冬至后的辛日">, WithinTheYear, 6);
        return {};
    }
    if (month == 1 && winterSolstice - 7 < d && d <= winterSolstice + 5 && day.dayIndex % 12 == 10)
        return Match(Text<u"冬至后的戌日">, WithinTheYear, 6);
    return {};
}

RuleHit CheckFourBeginnings(const DayFacts& day) {
    if (day.termNumber % 6 != 3) return {};
    return Match(BeginningNames[size_t(day.termNumber / 6)], FiveYearsOff, 3);
}

RuleHit CheckFourPartings(const DayFacts& day) {
    const int term = day.nextDayTermNumber;
    if (term == 0 || term % 6 != 0) return {};
    return Match(PartingNames[size_t(term / 6 - 1)], FiveYearsOff, 3);
}

RuleHit CheckFourEndings(const DayFacts& day) {
    if (day.nextDayTermNumber % 6 != 3) return {};
    return Match(EndingNames[size_t(day.nextDayTermNumber / 6)], FiveYearsOff, 3);
}

// The fifth 戊 day after 立春 (days 41 to 50 after it) in March, and the 戊 day of the
// September window counted from the same February 立春 day.
RuleHit CheckEarthGodDays(const DayFacts& day) {
    const uint16_t month = day.date.month;
    if (month != 3 && month != 9) return {};
    if (day.dayIndex % 10 != 4) return {};
    const int liChun = day.terms.liChun;
    const int d = day.date.day;
    if (month == 3) {
        const int start = liChun - (IsLeapYear(day.date.year) ? 1 : 0) + 12;
        if (start < d && d <= start + 10) return Match(Text<u"二社日之春社日">, EarthGodHarm, 3);
        return {};
    }
    if (liChun + 10 < d && d <= liChun + 20) return Match(Text<u"二社日之秋社日">, EarthGodHarm, 3);
    return {};
}

RuleHit CheckDogDays(const DayFacts& day) {
    const uint16_t month = day.date.month;
    if ((month != 7 && month != 8) || day.date.year < FirstYear || day.date.year > LastYear) return {};
    const uint16_t period = DogDaysTable[size_t(day.date.year - FirstYear)];
    if ((month == 7 && day.date.day >= period / 100) || (month == 8 && day.date.day <= period % 100))
        return Match(Text<u"三伏日">, Text<u"减寿一年">, 2);
    return {};
}
