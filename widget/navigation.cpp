/*
 * Moves the displayed date in the context, which is the only state here. Month and year steps
 * change the month and year alone and stop at the ends of the range, so the day may lie past the
 * month's end until StepDays or ShowClockDate sets a whole date.
 */
#include "widget/navigation.h"

#include <algorithm>

#include "widget/app_context.h"
#include "calendar/gregorian.h"
#include "widget/host.h"

void StepMonthBack(AppContext& context) {
    // The year limit matters only when January wraps to December; at the first year nothing
    // changes.
    if (context.displayMonth != 1) {
        --context.displayMonth;
    } else if (context.displayYear > FirstYear) {
        context.displayMonth = 12;
        --context.displayYear;
    }
}

void StepMonthForward(AppContext& context) {
    if (context.displayMonth != 12) {
        ++context.displayMonth;
    } else if (context.displayYear < LastYear) {
        context.displayMonth = 1;
        ++context.displayYear;
    }
}

void StepYearBack(AppContext& context) {
    if (context.displayYear > FirstYear) --context.displayYear;
}

void StepYearForward(AppContext& context) {
    if (context.displayYear < LastYear) ++context.displayYear;
}

void StepDate(AppContext& context, DateStep step) {
    // Of each pair of loops at most one runs, by the sign. The order shows at the limits: from
    // December 2050, a month forward and a year back give December 2049, not January 2050.
    for (int i = 0; i < step.months; ++i) StepMonthForward(context);
    for (int i = 0; i > step.months; --i) StepMonthBack(context);
    for (int i = 0; i < step.years; ++i) StepYearForward(context);
    for (int i = 0; i > step.years; --i) StepYearBack(context);
}

void StepDays(AppContext& context, int32_t days) {
    const uint16_t year = context.displayYear;
    const uint16_t month = context.displayMonth;
    // From 31 February 2023, one day forward counts from the 28th and gives 1 March.
    const uint16_t day = std::clamp<uint16_t>(context.displayDay, 1, SolarMonthDays(year, month));
    const SolarDate date = SolarFromDayNumber(std::clamp(DayNumber(year, month, day) + days, 0, LastDayNumber));
    context.displayYear = date.year;
    context.displayMonth = date.month;
    context.displayDay = date.day;
}

void ShowClockDate(AppContext& context, const LocalTime& now) {
    if (now.year < FirstYear) {
        context.displayYear = FirstYear;
        context.displayMonth = 1;
        context.displayDay = 1;
    } else if (now.year > LastYear) {
        context.displayYear = LastYear;
        context.displayMonth = 12;
        context.displayDay = 31;
    } else {
        // The month is clamped first, since SolarMonthDays needs a real month to limit the day.
        const uint16_t month = std::clamp<uint16_t>(now.month, 1, 12);
        context.displayYear = now.year;
        context.displayMonth = month;
        context.displayDay = std::clamp<uint16_t>(now.day, 1, SolarMonthDays(now.year, month));
    }
}
