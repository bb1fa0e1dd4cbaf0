#include "cli/range_listing.h"

#include "cli/day_page.h"
#include "cli/day_record.h"
#include "cli/json_writer.h"

namespace {

SolarDate NextDate(SolarDate date) {
    if (date.day < SolarMonthDays(date.year, date.month)) {
        return {date.year, date.month, static_cast<uint16_t>(date.day + 1)};
    }
    if (date.month < 12) return {date.year, static_cast<uint16_t>(date.month + 1), 1};
    return {static_cast<uint16_t>(date.year + 1), 1, 1};
}

}  // namespace

void WriteRange(Output& output, SolarDate from, SolarDate to, bool json, RuleOptions options,
                const HolidayTable& holidays, DayLabels labels) {
    const int32_t last = DayNumber(to.year, to.month, to.day);
    SolarDate date = from;
    for (int32_t n = DayNumber(from.year, from.month, from.day); n <= last; ++n) {
        const DayRecord record = RecordOf(date, options, &holidays, labels);
        if (json) {
            AppendDayJson(output.buffer, record);
        } else {
            AppendDaySummary(output.buffer, record);
        }
        FlushWhenFull(output);
        if (output.error != 0) return;  // the disk is full or the reader has gone
        date = NextDate(date);
    }
}
