// veshtar ics: the abstinence days of a range as an iCalendar file. Every argument and
// SOURCE_DATE_EPOCH are checked before anything is written; a file appears only whole.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/command_holidays.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/ics_calendar.h"
#include "cli/output.h"
#include "cli/utc_stamp.h"
#include "files/atomic_file.h"
#include "platform/launch/translation.h"

namespace {

constexpr const char* IcsDescription =
    "The abstinence days from FROM to TO (both included) as an iCalendar file: one\n"
    "all-day event for each day with at least one rule, for import into a calendar or\n"
    "to serve for a subscription. An event's description names the official day off\n"
    "(休) or make-up working day (班) it is.\n";
constexpr const char* IcsNotes =
    "Dates: YYYY-MM-DD from 1901-01-01 to 2050-12-31, FROM not after TO.\n"
    "SOURCE_DATE_EPOCH, when set, gives the time stamp of every event (seconds since\n"
    "1970-01-01 UTC), so that the same arguments write the same bytes.\n"
    "\n"
    "Rule families:\n";

constexpr std::string_view StandardOutputName = "-";  // -o -: the calendar on standard output
constexpr std::string_view AcceptedSeverities = "a severity class from 1 to 7";
constexpr std::string_view AcceptedRules = "a comma list of rule families (see 'veshtar ics --help')";
constexpr std::string_view AcceptedAlarms = "HH:MM from 00:00 to 23:59";
constexpr std::string_view AcceptedEpochs = "a count of seconds from 0 to 253402300799";

struct IcsRequest {
    std::vector<std::string_view> dates;
    IcsOptions options;
    std::string_view output;  // empty or "-" for standard output
    bool help = false;
    bool holidaysOn = true;
};

std::string HelpText() {
    std::string text = CommandHelp(*FindCommandSpec("ics"), IcsDescription, IcsNotes);
    for (size_t i = 0; i < RuleFamilyCount; ++i) {
        const RuleFamilyName name = NameOf(static_cast<RuleFamily>(i));
        text += "  ";
        text += name.ascii;
        text.append(std::max<size_t>(2, 24 - name.ascii.size()), ' ');
        text += name.chinese.utf8();
        text += '\n';
    }
    return text;
}

std::optional<RuleFamily> FindFamily(std::string_view name) {
    for (size_t i = 0; i < RuleFamilyCount; ++i) {
        if (NameOf(static_cast<RuleFamily>(i)).ascii == name) return static_cast<RuleFamily>(i);
    }
    return std::nullopt;
}

// The families of a comma list; false for an empty list or an unknown name.
bool ParseFamilies(std::string_view list, std::bitset<RuleFamilyCount>& families) {
    families.reset();
    while (true) {
        size_t comma = list.find(',');
        auto family = FindFamily(list.substr(0, comma));
        if (!family) return false;
        families.set(static_cast<size_t>(*family));
        if (comma == std::string_view::npos) return true;
        list.remove_prefix(comma + 1);
    }
}

// "HH:MM" as minutes after midnight.
std::optional<int> ParseAlarm(std::string_view text) {
    auto digits = [&text](size_t at) {
        return text[at] >= '0' && text[at] <= '9' && text[at + 1] >= '0' && text[at + 1] <= '9'
                   ? std::optional<int>((text[at] - '0') * 10 + (text[at + 1] - '0'))
                   : std::nullopt;
    };
    if (text.size() != 5 || text[2] != ':') return std::nullopt;
    auto hour = digits(0);
    auto minute = digits(3);
    if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    return *hour * 60 + *minute;
}

// Takes one option's value; returns the error line, or empty when it is good.
std::string ApplyOption(std::string_view option, std::string_view value, IcsRequest& request) {
    if (option == "--min-severity") {
        if (value.size() != 1 || value[0] < '1' || value[0] > '7') {
            return BadArgumentLine("ics", "severity", value, AcceptedSeverities);
        }
        request.options.minSeverity = value[0] - '0';
    } else if (option == "--rules") {
        if (!ParseFamilies(value, request.options.families)) {
            return BadArgumentLine("ics", "rule list", value, AcceptedRules);
        }
    } else if (option == "--labels") {
        const std::optional<DayLabels> labels = ParseLabels(value);
        if (!labels) return BadArgumentLine("ics", "labels", value, AcceptedLabels);
        request.options.labels = *labels;
    } else if (option == "--alarm") {
        auto minute = ParseAlarm(value);
        if (!minute) return BadArgumentLine("ics", "alarm time", value, AcceptedAlarms);
        request.options.alarmMinute = *minute;
    } else {
        request.output = value;
        if (value.empty()) return Format(Translated("%s: the output file name is empty"), {"ics"});
    }
    return {};
}

std::string ParseIcsArgs(std::span<const std::string_view> args, IcsRequest& request) {
    return ParseValueOptions(
        "ics", args, FindCommandSpec("ics")->options,
        [&request](std::string_view option, std::string_view value) { return ApplyOption(option, value, request); },
        [&request](std::string_view arg, bool operand) {
            if (operand) {
                if (request.dates.size() == 2) return false;
                request.dates.push_back(arg);
            } else if (arg == "--help") {
                request.help = true;
            } else if (arg == "--no-ten-fast-days") {
                request.options.tenFastDays = false;
            } else if (arg == "--holidays") {
                request.options.holidayPeriods = true;
            } else if (arg == "--holidays-only") {
                request.options.holidayPeriods = true;
                request.options.abstinenceDays = false;
            } else if (arg == "--no-holidays") {
                request.holidaysOn = false;
            } else {
                return false;
            }
            return true;
        });
}

// The DTSTAMP of every event: SOURCE_DATE_EPOCH's time when it is set, else now.
std::optional<std::string> Stamp() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        auto seconds = ParseEpochSeconds(epoch);
        if (!seconds) return std::nullopt;
        return UtcStamp(*seconds);
    }
    return UtcStamp(std::clamp<int64_t>(std::time(nullptr), 0, LastStampSecond));
}

}  // namespace

int RunIcs(std::span<const std::string_view> args) {
    IcsRequest request;
    std::string error = ParseIcsArgs(args, request);
    if (!error.empty()) return ReportUsageError(error);
    Output output;
    if (request.help) {
        output.buffer = HelpText();
        return FinishOutput(output);
    }
    if (request.dates.size() < 2) {
        return ReportUsageError(MissingDatesLine("ics", request.dates.size()));
    }
    auto from = ParseDate(request.dates[0]);
    if (!from) return ReportUsageError(BadArgumentLine("ics", "FROM date", request.dates[0], AcceptedDates));
    auto to = ParseDate(request.dates[1]);
    if (!to) return ReportUsageError(BadArgumentLine("ics", "TO date", request.dates[1], AcceptedDates));
    if (DayNumber(from->year, from->month, from->day) > DayNumber(to->year, to->month, to->day)) {
        return ReportUsageError(FromAfterToLine("ics", request.dates[0], request.dates[1]));
    }
    if (!request.holidaysOn && request.options.holidayPeriods) {
        return ReportUsageError(Translated("ics: --no-holidays cannot go with --holidays or --holidays-only"));
    }
    auto stamp = Stamp();
    if (!stamp) {
        return ReportUsageError(BadArgumentLine("ics", "SOURCE_DATE_EPOCH", std::getenv("SOURCE_DATE_EPOCH"),
                                                AcceptedEpochs));
    }

    const LoadedHolidays holidays = request.holidaysOn ? LoadCommandHolidays() : LoadedHolidays{};
    const HolidayTable* table = request.holidaysOn ? &holidays.table : nullptr;
    if (request.output.empty() || request.output == StandardOutputName) {
        WriteIcsCalendar(output, *from, *to, request.options, *stamp, VESHTAR_VERSION, table);
        return FinishOutput(output);
    }
    AtomicFile file;
    int writeError = file.Open(std::string(request.output));
    if (writeError == 0) {
        output.target = &file;
        WriteIcsCalendar(output, *from, *to, request.options, *stamp, VESHTAR_VERSION, table);
        writeError = FinishTargetOutput(output);
    }
    if (writeError == 0) writeError = file.Commit();
    if (writeError == 0) return 0;
    ReportLine(Format(Translated("%s: cannot write %s: %s"), {"ics", Quoted(request.output), std::strerror(writeError)}));
    return 1;
}
