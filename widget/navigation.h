// Changes of the displayed date: the month and year steps of the arrows, which keep
// the year within 1901-2050 and never touch the day, and the jump to the clock's date.
#pragma once
#include <cstdint>

struct AppContext;
struct LocalTime;

void StepMonthBack(AppContext& context);     // January 1901 stays
void StepMonthForward(AppContext& context);  // December 2050 stays
void StepYearBack(AppContext& context);      // 1901 stays
void StepYearForward(AppContext& context);   // 2050 stays

// An arrow's step: so many months and years, negative back, positive forward.
struct DateStep {
    int8_t months = 0;
    int8_t years = 0;
};
// The step as that many single steps above: the months, then the years.
void StepDate(AppContext& context, DateStep step);

// Moves the displayed date by whole days, within 1 January 1901 to 31 December 2050.
// A day past the month's end (31 February after a month step) counts from the
// month's last day.
void StepDays(AppContext& context, int32_t days);

// Shows the date of the clock reading, clamped into 1901-01-01 .. 2050-12-31, so that
// a clock set far off never leads the calendar out of its tables.
void ShowClockDate(AppContext& context, const LocalTime& now);
