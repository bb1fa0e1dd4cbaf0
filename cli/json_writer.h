// The day record as one line of JSON (JSON Lines: `veshtar range --json`).
#pragma once
#include <string>
#include <string_view>

#include "cli/day_record.h"

// Appends text as a JSON string, quotes included, in UTF-8.
void AppendJsonString(std::string& out, std::u16string_view text);

// Appends the record as one JSON object and a newline.
void AppendDayJson(std::string& out, const DayRecord& record);
