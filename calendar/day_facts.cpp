#include "calendar/day_facts.h"

#include <cassert>

#include "calendar/names.h"

// One aggregate, every field given: nothing is cleared first.
DayFacts FactsOf(SolarDate date, DayLabels labels) {
    assert(date.year >= FirstYear && date.year <= LastYear && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= 31);
    const int32_t dayNumber = DayNumber(date.year, date.month, date.day);
    const LunarDay lunar = LunarDayOf(dayNumber);
    const DayTerms terms = TermsOfDay(date.year, date.month, date.day);
    const DayFestivals festivals = FestivalsOf(date, lunar.date, terms.termNumber, labels);
    return {
        .date = date,
        .dayNumber = dayNumber,
        .weekday = uint8_t(WeekdayOfDayNumber(dayNumber)),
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
