// The almanac page of one date as plain text (`veshtar day`), and its one-line summary
// (`veshtar range` without --json).
#pragma once
#include <string>

#include "cli/day_record.h"

// Appends the page: Gregorian date and weekday, lunar date, sexagenary day, solar
// term, festivals, the day off or make-up working day, the grid's label, every rule hit with its consequence, and the
// total with its colour class.
void AppendDayPage(std::string& out, const DayRecord& record);

// Appends the one-line summary: date, weekday, lunar month and day, the grid's label,
// the total and its colour, as in "2017-02-11 星期六 正月十五 元宵节 9 黑", and the
// day off or make-up working day: "... 8 黑 春节 班".
void AppendDaySummary(std::string& out, const DayRecord& record);
