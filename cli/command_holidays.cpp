#include "cli/command_holidays.h"

#include "cli/output.h"
#include "platform/launch/translation.h"

LoadedHolidays LoadCommandHolidays() {
    LoadedHolidays loaded = LoadHolidays(UserHolidayFolder());
    for (const Message& warning : loaded.warnings) ReportLine("holidays: " + TranslatedMessage(warning));
    return loaded;
}
