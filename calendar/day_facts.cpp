#include "calendar/day_facts.h"

#include "calendar/names.h"

namespace {

// 1 January 1901, day number 0, was a Tuesday.
constexpr uint8_t WeekdayOfDayNumber(int32_t dayNumber) { return uint8_t(((dayNumber + 2) % 7 + 7) % 7); }
static_assert(WeekdayOfDayNumber(DayNumber(2017, 2, 11)) == 6);

}  // namespace

// One aggregate, every field given: nothing is cleared first.
DayFacts FactsOf(SolarDate date, DayLabels labels) {
    const int32_t dayNumber = DayNumber(date.year, date.month, date.day);
    const LunarDay lunar = LunarDayOf(dayNumber);
    const DayTerms terms = TermsOfDay(date.year, date.month, date.day);
    const DayFestivals festivals = FestivalsOf(date, lunar.date, terms.termNumber, labels);
    return {
        .date = date,
        .dayNumber = dayNumber,
        .weekday = WeekdayOfDayNumber(dayNumber),
        .lunar = lunar.date,
        .lunarMonthDays = uint8_t(lunar.monthDays),
        .nextDayStartsMonth = lunar.lastDayOfMonth,
        .dayIndex = uint8_t(SexagenaryDayIndex(dayNumber)),
        .yearIndex = uint8_t(SexagenaryYearIndex(lunar.date.year)),
        .termNumber = terms.termNumber,
        .nextDayTermNumber = terms.nextDayTermNumber,
        .terms = terms.year,
        .label = festivals.label,
        .lunarFestival = festivals.lunar,
        .solarFestival = festivals.solar,
    };
}
