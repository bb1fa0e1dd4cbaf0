// What the command line asks of the system: the local date, and whether standard
// output is a terminal that should get colours.
#pragma once
#include <cstdio>

#include "calendar/gregorian.h"

// Today by the local clock, clamped into 1901-01-01 to 2050-12-31.
SolarDate Today();

// True when file is a terminal and NO_COLOR is not set to a non-empty value.
bool ColourWanted(std::FILE* file);

// Makes standard output carry the UTF-8 bytes unchanged (on Windows: binary mode,
// and a UTF-8 console).
void PrepareStandardOutput();
