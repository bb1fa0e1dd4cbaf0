// Everything the command line tells about one date: its facts and its verdict.
#pragma once
#include "calendar/day_facts.h"
#include "calendar/gregorian.h"
#include "calendar/holidays.h"
#include "rules/verdict.h"

struct DayRecord {
    DayFacts facts;
    Verdict verdict;
    RuleOptions options;
    const HolidayMark* holiday;  // the day off or make-up working day; nullptr for none
};

// The record of date, a date from 1901-01-01 to 2050-12-31, with its mark from
// holidays (nullptr: none shown) and the labels asked for. The verdict is made in place: a verdict is large,
// and neither cleared nor copied.
inline DayRecord RecordOf(SolarDate date, RuleOptions options, const HolidayTable* holidays,
                          DayLabels labels = DayLabels::Classic) {
    const DayFacts facts = FactsOf(date, labels);
    return {facts, Evaluate(facts, options), options, holidays ? holidays->Find(date) : nullptr};
}
