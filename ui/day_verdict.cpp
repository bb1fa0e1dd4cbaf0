#include "ui/day_verdict.h"

#include "calendar/lunar.h"
#include "rules/evaluate_day.h"

DayVerdict VerdictOn(SolarDate date, bool tenFastDaysOn) {
    const LunarDate lunar = LunarFromDayNumber(DayNumber(date.year, date.month, date.day));
    DayVerdict verdict;
    verdict.total = EvaluateDay(EvaluatedMonth{date.year, date.month}, tenFastDaysOn, verdict.hits, date.day,
                                lunar.month, lunar.day, lunar.year);
    return verdict;
}
