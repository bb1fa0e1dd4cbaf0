#include "cli/args.h"
#include "cli/command_holidays.h"
#include "cli/commands.h"
#include "cli/month_grid.h"
#include "cli/output.h"
#include "cli/terminal.h"

namespace {

constexpr std::string_view MonthHelp =
    "Usage: veshtar month [YYYY-MM[-DD]] [--no-ten-fast-days] [--no-holidays] [--monday]\n"
    "                     [--labels classic|common]\n"
    "The month as the widget's grid shows it, weeks from Sunday: each day number in the\n"
    "colour of its severity total, 休 beside an official day off and 班 beside a\n"
    "make-up working day, the solar term, festival or lunar name under it, and a\n"
    "legend. A given day, or today when no month is given, is shown as [dd].\n"
    "Colours are used when the output is a terminal, NO_COLOR is not set and TERM is\n"
    "not dumb.\n"
    "\n"
    "  --no-ten-fast-days   leave the ten monthly fast days (十斋日) out\n"
    "  --no-holidays        leave the days off and make-up working days out\n"
    "  --monday             weeks from Monday\n"
    "  --labels WHICH       the day labels: classic, the almanac's own (default), or\n"
    "                       common, as calendars in China print them (闰六月, 冬月,\n"
    "                       腊月, 腊八, 小年)\n"

    "  --help               show this help\n"
    "\n"
    "Months: YYYY-MM or YYYY-MM-DD from 1901-01 to 2050-12.\n";

}  // namespace

int RunMonth(std::span<const std::string_view> args) {
    CommandOptions options;
    std::string error = ParseCommandOptions(
        "month", args, NoTenFastDaysOption | NoHolidaysOption | MondayOption | LabelsOption, 1, options);
    if (!error.empty()) return ReportUsageError(error);
    Output output;
    if (options.help) {
        output.buffer = MonthHelp;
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
