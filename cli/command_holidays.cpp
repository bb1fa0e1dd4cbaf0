#include "cli/command_holidays.h"

#include "cli/output.h"

LoadedHolidays LoadCommandHolidays() {
    LoadedHolidays loaded = LoadHolidays(UserHolidayFolder());
    for (const std::string& warning : loaded.warnings) ReportLine("holidays: " + warning);
    return loaded;
}
