#include "platform/posix/holiday_lists.h"

#include <cstdio>

#include "holidays/holiday_loader.h"
#include "platform/launch/translation.h"

HolidayTable LoadHolidayLists(const char* program) {
    LoadedHolidays loaded = LoadHolidays(UserHolidayFolder());
    for (const Message& warning : loaded.warnings)
        std::fprintf(stderr, "%s: %s\n", program, TranslatedMessage(warning).c_str());
    return std::move(loaded.table);
}
