#include "cli/args.h"
#include "cli/command_holidays.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/range_listing.h"

namespace {

constexpr const char* RangeDescription =
    "Every day from FROM to TO (both included) in date order, one line each: a short\n"
    "summary, or with --json the same JSON object as 'veshtar day --json' (JSON Lines).\n";
constexpr const char* RangeNotes =
    "Dates: YYYY-MM-DD from 1901-01-01 to 2050-12-31, FROM not after TO.\n";

}  // namespace

int RunRange(std::span<const std::string_view> args) {
    CommandOptions options;
    std::string error =
        ParseCommandOptions("range", args, FindCommandSpec("range")->options, 2, options);
    if (!error.empty()) return ReportUsageError(error);
    Output output;
    if (options.help) {
        output.buffer = CommandHelp(*FindCommandSpec("range"), RangeDescription, RangeNotes);
        return FinishOutput(output);
    }
    if (options.operands.size() < 2) {
        return ReportUsageError(MissingDatesLine("range", options.operands.size()));
    }
    auto from = ParseDate(options.operands[0]);
    if (!from) {
        return ReportUsageError(BadArgumentLine("range", "FROM date", options.operands[0], AcceptedDates));
    }
    auto to = ParseDate(options.operands[1]);
    if (!to) {
        return ReportUsageError(BadArgumentLine("range", "TO date", options.operands[1], AcceptedDates));
    }
    int32_t first = DayNumber(from->year, from->month, from->day);
    int32_t last = DayNumber(to->year, to->month, to->day);
    if (first > last) {
        return ReportUsageError(FromAfterToLine("range", options.operands[0], options.operands[1]));
    }

    const LoadedHolidays holidays = options.holidaysOn ? LoadCommandHolidays() : LoadedHolidays{};
    WriteRange(output, *from, *to, options.json, RuleOptions{options.tenFastDaysOn}, holidays.table, options.labels);
    return FinishOutput(output);
}
