#include "platform/posix/holiday_lists.h"

#include <cstdio>

#include "holidays/holiday_loader.h"

HolidayTable LoadHolidayLists(const char* program) {
    LoadedHolidays loaded = LoadHolidays(UserHolidayFolder());
    for (const std::string& warning : loaded.warnings) std::fprintf(stderr, "%s: %s\n", program, warning.c_str());
    return std::move(loaded.table);
}
