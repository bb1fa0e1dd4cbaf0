#include "calendar/day_facts.h"

#include "calendar/names.h"

namespace {

// 1 January 1901, day number 0, was a Tuesday.
constexpr uint8_t WeekdayOfDayNumber(int32_t dayNumber) { return uint8_t(((dayNumber + 2) % 7 + 7) % 7); }
static_assert(WeekdayOfDayNumber(DayNumber(2017, 2, 11)) == 6);

// The term on day d of a month whose terms fall on first and second: first terms come
// on days 3 to 9, second terms on days 18 to 24.
constexpr uint8_t TermNumberOn(int d, uint16_t month, int first, int second) {
    if (d == first) return uint8_t(2 * month - 1);
    if (d == second) return uint8_t(2 * month);
    return 0;
}

}  // namespace

DayFacts FactsOf(SolarDate date) {
    DayFacts facts;
    facts.date = date;
    facts.dayNumber = DayNumber(date.year, date.month, date.day);
    facts.weekday = WeekdayOfDayNumber(facts.dayNumber);
    facts.lunar = LunarFromDayNumber(facts.dayNumber);
    facts.lunarMonthDays = uint8_t(LunarMonthLength(facts.lunar));
    // Every lunar month has 29 or 30 days, so only the days 29 and 30 need the next
    // day's conversion. (The table gives lunar 1900's month 11 no length of its own,
    // so the length alone would not do.)
    facts.nextDayStartsMonth = facts.lunar.day >= 29 && LunarFromDayNumber(facts.dayNumber + 1).day == 1;
    facts.dayIndex = uint8_t(SexagenaryDayIndex(facts.dayNumber));
    facts.yearIndex = uint8_t(SexagenaryYearIndex(facts.lunar.year));

    const uint16_t month = date.month < 1 ? 1 : date.month > 12 ? 12 : date.month;
    const int first = FirstTermDay(date.year, month), second = SecondTermDay(date.year, month);
    facts.termNumber = TermNumberOn(date.day, month, first, second);
    facts.nextDayTermNumber = TermNumberOn(date.day + 1, month, first, second);
    facts.terms = TermsOfYear(date.year);

    facts.lunarFestival = LunarFestivalName(facts.lunar);
    facts.solarFestival = SolarFestivalName(date.month, date.day);
    facts.label = DayLabelOf(facts.lunar, facts.lunarFestival, facts.solarFestival, facts.termNumber);
    return facts;
}
