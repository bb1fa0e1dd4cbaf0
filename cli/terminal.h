// What the command line asks of the system: the local date, and whether standard
// output is a terminal that should get colours.
#pragma once
#include <cstdio>
#include <optional>
#include <string_view>

#include "calendar/gregorian.h"

// Today by the local clock, clamped into 1901-01-01 to 2050-12-31; a clock outside that
// range is told on stderr with the date shown instead.
SolarDate Today();

// True when file is a terminal, NO_COLOR is not set to a non-empty value and TERM is
// not "dumb".
bool ColourWanted(std::FILE* file);

// Makes standard output carry the UTF-8 bytes unchanged (on Windows: binary mode,
// and a UTF-8 console).
void PrepareStandardOutput();
