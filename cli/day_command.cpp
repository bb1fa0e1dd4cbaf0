#include "cli/args.h"
#include "cli/command_holidays.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/day_page.h"
#include "cli/day_record.h"
#include "cli/json_writer.h"
#include "cli/output.h"
#include "cli/terminal.h"

namespace {

constexpr const char* DayDescription =
    "The almanac page of a date, today when none is given: Gregorian and lunar date,\n"
    "sexagenary names, solar term, festivals, the official day off (休) or make-up\n"
    "working day (班) it is, every abstinence rule the day falls under with its\n"
    "consequence, and the severity total with its colour.\n";
constexpr const char* DayNotes =
    "Dates: YYYY-MM-DD from 1901-01-01 to 2050-12-31.\n";

}  // namespace

int RunDay(std::span<const std::string_view> args) {
    CommandOptions options;
    std::string error = ParseCommandOptions("day", args, FindCommandSpec("day")->options, 1, options);
    if (!error.empty()) return ReportUsageError(error);
    Output output;
    if (options.help) {
        output.buffer = CommandHelp(*FindCommandSpec("day"), DayDescription, DayNotes);
        return FinishOutput(output);
    }
    SolarDate date{};
    if (options.operands.empty()) {
        date = Today();
    } else {
        auto parsed = ParseDate(options.operands[0]);
        if (!parsed) {
            return ReportUsageError(BadArgumentLine("day", "date", options.operands[0], AcceptedDates));
        }
        date = *parsed;
    }

    const LoadedHolidays holidays = options.holidaysOn ? LoadCommandHolidays() : LoadedHolidays{};
    const DayRecord record = RecordOf(date, RuleOptions{options.tenFastDaysOn}, &holidays.table, options.labels);
    if (options.json) {
        AppendDayJson(output.buffer, record);
    } else {
        AppendDayPage(output.buffer, record);
    }
    return FinishOutput(output);
}
