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

// Writes UTF-8 text to file when file is a Windows console, as UTF-16 through the
// console's wide output, so that Chinese text arrives intact whatever the console's
// code page. Returns the bytes written (an incomplete sequence at the end is left for
// the next call), or nothing when file is no console (always, off Windows): the
// caller then writes the bytes themselves.
std::optional<size_t> WriteConsoleText(std::FILE* file, std::string_view utf8);

// Makes standard output carry the UTF-8 bytes unchanged (on Windows: binary mode,
// and a UTF-8 console).
void PrepareStandardOutput();
