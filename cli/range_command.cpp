#include "cli/args.h"
#include "cli/command_holidays.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/range_listing.h"

namespace {

constexpr std::string_view RangeHelp =
    "Usage: veshtar range FROM TO [--json] [--no-ten-fast-days] [--no-holidays]\n"
    "                     [--labels classic|common]\n"
    "Every day from FROM to TO (both included) in date order, one line each: a short\n"
    "summary, or with --json the same JSON object as 'veshtar day --json' (JSON Lines).\n"
    "\n"
    "  --json               print one JSON object per line\n"
    "  --no-ten-fast-days   leave the ten monthly fast days (十斋日) out\n"
    "  --no-holidays        leave the days off and make-up working days out\n"
    "  --labels WHICH       the day labels: classic, the almanac's own (default), or\n"
    "                       common, as calendars in China print them (闰六月, 冬月,\n"
    "                       腊月, 腊八, 小年)\n"

    "  --help               show this help\n"
    "\n"
    "Dates: YYYY-MM-DD from 1901-01-01 to 2050-12-31, FROM not after TO.\n";

}  // namespace

int RunRange(std::span<const std::string_view> args) {
    CommandOptions options;
    std::string error =
        ParseCommandOptions("range", args, JsonOption | NoTenFastDaysOption | NoHolidaysOption | LabelsOption, 2,
                            options);
    if (!error.empty()) return ReportUsageError(error);
    Output output;
    if (options.help) {
        output.buffer = RangeHelp;
        return FinishOutput(output);
    }
    if (options.operands.size() < 2) {
        return ReportUsageError(std::string("range: missing ") +
                                (options.operands.empty() ? "FROM and TO dates" : "TO date") +
                                "; expected veshtar range FROM TO with " +
                                std::string(AcceptedDates));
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
        return ReportUsageError("range: FROM " + std::string(options.operands[0]) + " is after TO " +
                                std::string(options.operands[1]) +
                                "; expected FROM on or before TO");
    }

    const LoadedHolidays holidays = options.holidaysOn ? LoadCommandHolidays() : LoadedHolidays{};
    WriteRange(output, *from, *to, options.json, RuleOptions{options.tenFastDaysOn}, holidays.table, options.labels);
    return FinishOutput(output);
}
