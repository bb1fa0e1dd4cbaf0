// The listing of `veshtar range`: one line per day, in date order.
#pragma once
#include "calendar/gregorian.h"
#include "calendar/holidays.h"
#include "cli/output.h"
#include "rules/verdict.h"

// Writes every day from `from` to `to` (both included, from not after to) as a JSON
// line or, without json, as a summary line, with the marks of holidays and the labels.
// Stops early once a write has failed.
void WriteRange(Output& output, SolarDate from, SolarDate to, bool json, RuleOptions options,
                const HolidayTable& holidays, DayLabels labels = DayLabels::Classic);
