#include "calendar/day_facts.h"

#include "calendar/names.h"

DayFacts FactsOf(SolarDate date) {
    DayFacts facts;
    facts.date = date;
    facts.dayNumber = DayNumber(date.year, date.month, date.day);
    facts.weekday = uint8_t(WeekdayOf(date.year, date.month, date.day));
    facts.lunar = LunarFromDayNumber(facts.dayNumber);
    facts.lunarMonthDays = uint8_t(LunarMonthLength(facts.lunar));
    // Every lunar month has 29 or 30 days, so only the days 29 and 30 need the next
    // day's conversion. (The table gives lunar 1900's month 11 no length of its own,
    // so the length alone would not do.)
    facts.nextDayStartsMonth = facts.lunar.day >= 29 && LunarFromDayNumber(facts.dayNumber + 1).day == 1;
    facts.dayIndex = uint8_t(SexagenaryDayIndex(facts.dayNumber));
    facts.yearIndex = uint8_t(SexagenaryYearIndex(facts.lunar.year));
    facts.termNumber = uint8_t(SolarTermNumber(date.year, date.month, date.day));
    facts.nextDayTermNumber = uint8_t(SolarTermNumber(date.year, date.month, uint16_t(date.day + 1)));
    facts.terms = TermsOfYear(date.year);
    facts.label = DayLabel(date, facts.lunar);
    facts.lunarFestival = LunarFestivalName(facts.lunar);
    facts.solarFestival = SolarFestivalName(date.month, date.day);
    return facts;
}
