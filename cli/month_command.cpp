#include "cli/args.h"
#include "cli/command_holidays.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/month_grid.h"
#include "cli/output.h"
#include "cli/terminal.h"

namespace {

constexpr const char* MonthDescription =
    "The month as the widget's grid shows it, weeks from Sunday: each day number in the\n"
    "colour of its severity total, 休 beside an official day off and 班 beside a\n"
    "make-up working day, the solar term, festival or lunar name under it, and a\n"
    "legend. A given day, or today when no month is given, is shown as [dd].\n"
    "Colours are used when the output is a terminal, NO_COLOR is not set and TERM is\n"
    "not dumb.\n";
constexpr const char* MonthNotes =
    "Months: YYYY-MM or YYYY-MM-DD from 1901-01 to 2050-12.\n";

}  // namespace

int RunMonth(std::span<const std::string_view> args) {
    CommandOptions options;
    std::string error = ParseCommandOptions("month", args, FindCommandSpec("month")->options, 1, options);
    if (!error.empty()) return ReportUsageError(error);
    Output output;
    if (options.help) {
        output.buffer = CommandHelp(*FindCommandSpec("month"), MonthDescription, MonthNotes);
        return FinishOutput(output);
    }
    MonthArgument shown{};
    if (options.operands.empty()) {
        const SolarDate today = Today();
        shown = {today.year, today.month, today.day};
    } else {
        auto parsed = ParseMonth(options.operands[0]);
        if (!parsed) {
            return ReportUsageError(BadArgumentLine("month", "month", options.operands[0], AcceptedMonths));
        }
        shown = *parsed;
    }

    const LoadedHolidays holidays = options.holidaysOn ? LoadCommandHolidays() : LoadedHolidays{};
    AppendMonthGrid(output.buffer, shown.year, shown.month, shown.day, ColourWanted(output.file),
                    RuleOptions{options.tenFastDaysOn}, &holidays.table, options.monday, options.labels);
    return FinishOutput(output);
}
