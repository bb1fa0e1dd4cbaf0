// The month as the widget's grid shows it, for a terminal (`veshtar month`): weeks
// from Sunday (or Monday), day numbers in their severity colours with 休 or 班 beside
// a day off or make-up working day, the label under each day.
#pragma once
#include <cstdint>
#include <string>

#include "calendar/holidays.h"
#include "rules/verdict.h"

// Appends the caption, the weekday header, two lines per week (day numbers, then
// labels) and a legend line. markedDay (0 for none) is shown as [dd]. With colour,
// texts carry 24-bit ANSI colours; black numbers get a light-grey background. The
// marks come from holidays (nullptr: none); mondayFirst starts the weeks on Monday.
void AppendMonthGrid(std::string& out, uint16_t year, uint16_t month, uint16_t markedDay, bool colour,
                     RuleOptions options, const HolidayTable* holidays = nullptr, bool mondayFirst = false,
                     DayLabels labels = DayLabels::Classic);
