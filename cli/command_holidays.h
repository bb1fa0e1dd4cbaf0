// The holiday lists the commands show: the shipped years and the user's files, each
// bad user file reported in one line on stderr (and its year left as shipped).
#pragma once
#include "calendar/holidays.h"
#include "holidays/holiday_loader.h"

// Loads the lists of the user folder and the shipped files, and reports the warnings.
LoadedHolidays LoadCommandHolidays();
