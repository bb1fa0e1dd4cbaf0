// The day record as one line of JSON (JSON Lines: `veshtar range --json`).
#pragma once
#include <string>

#include "cli/day_record.h"

// Appends the record as one JSON object and a newline.
void AppendDayJson(std::string& out, const DayRecord& record);
