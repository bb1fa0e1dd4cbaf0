// The holiday lists a Linux program shows: the shipped ones, with the good files of the
// user's folder ($XDG_DATA_HOME/veshtar/holidays) over them, read once at start. Each
// bad file is said in one line on stderr and never stops the program.
#pragma once
#include "calendar/holidays.h"

// `program` starts each warning line: "veshtar-widget: PATH: fault; ...".
HolidayTable LoadHolidayLists(const char* program);
