// One year's holiday file, in the published format of the State Council's notices:
//   {"year": 2026, "papers": ["https://..."],
//    "days": [{"name": "春节", "date": "2026-02-15", "isOffDay": true}, ...]}
// isOffDay true for a day off (休), false for a make-up working day (班). Dates not
// listed follow the ordinary week.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/holidays.h"
#include "calendar/message.h"

// A year's file is a few kilobytes; anything past this is no such file, and is not
// read further.
inline constexpr size_t MaxHolidayFileBytes = 256 * 1024;

struct HolidayFileRead {
    std::optional<HolidayYear> year;  // none when the file is bad
    Message fault;                    // then its first fault, one line: "day 3: no \"date\" text"
};

// Reads a year's file from its bytes. Its "year" must be `year` (the one its name
// gives) or, when `year` is 0, any year from 1901 to 2050. Each date must lie in that
// year or in the December before (where a New Year holiday starts), each once; a
// name is 1 to 40 characters with no control character.
HolidayFileRead ReadHolidayYear(std::string_view text, int year);
