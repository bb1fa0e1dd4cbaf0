// veshtar holidays: the years whose days off and make-up working days are known, and
// where each list comes from; `add` puts a user's file for a year into place.
#include <cstring>
#include <system_error>

#include "cli/args.h"
#include "cli/command_holidays.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "files/atomic_file.h"
#include "platform/launch/translation.h"

namespace {

constexpr const char* HolidaysDescription =
    "The years whose official days off (休) and make-up working days (班) are known,\n"
    "one line each: the year and where its list comes from, 'shipped' (in the program)\n"
    "or the user's file that replaces it. A user's file is YYYY.json in the folder\n"
#ifdef _WIN32
    "%APPDATA%\\Veshtar\\holidays, "
#else
    "$XDG_DATA_HOME/veshtar/holidays (~/.local/share/veshtar/holidays), "
#endif
    "in the format of the\n"
    "shipped files: {\"year\": 2028, \"papers\": [...], \"days\": [{\"name\": \"元旦\",\n"
    "\"date\": \"2028-01-01\", \"isOffDay\": true}, ...]}. A bad file is named on stderr\n"
    "with its first fault, and its year keeps the shipped list.\n"
    "\n"
    "  add FILE.json        check the file and copy it into the folder as YYYY.json,\n"
    "                       replacing that year's earlier file whole; a bad file is\n"
    "                       refused and the earlier one stays\n";

int ListYears() {
    const LoadedHolidays loaded = LoadCommandHolidays();
    Output output;
    for (int year : loaded.table.Years()) {
        output.buffer += std::to_string(year);
        const auto user = loaded.userFiles.find(year);
        output.buffer += user != loaded.userFiles.end() ? "  " + PathText(user->second)
                                                        : "  " + TranslatedText("shipped");
        output.buffer += '\n';
    }
    return FinishOutput(output);
}

int AddFile(std::string_view file) {
    const std::filesystem::path source = PathFromText(file);
    std::string bytes;
    // A name YYYY.json must agree with the file's year; any other name takes the year the file gives.
    const HolidayFileRead read = ReadHolidayFile(source, YearOfFileName(PathText(source.filename())), &bytes);
    // The file's fault, as the holiday lists name it.
    if (!read.year) return ReportUsageError("holidays add: " + Quoted(file) + ": " + TranslatedMessage(read.fault));

    const std::filesystem::path folder = UserHolidayFolder();
    if (folder.empty()) {
        ReportLine(Translated("holidays add: no folder for the file: neither XDG_DATA_HOME nor HOME is set"));
        return 1;
    }
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    const std::string target = PathText(folder / (std::to_string(read.year->year) + ".json"));
    const int error = made ? made.value() : WriteFileAtomically(target, bytes);
    if (error != 0) {
        ReportLine(Format(Translated("%s: cannot write %s: %s"),
                          {"holidays add", Quoted(target), made ? made.message() : std::strerror(error)}));
        return 1;
    }
    Output output;
    output.buffer = std::to_string(read.year->year) + "  " + target + "\n";
    return FinishOutput(output);
}

}  // namespace

int RunHolidays(std::span<const std::string_view> args) {
    CommandOptions options;
    std::string error = ParseCommandOptions("holidays", args, FindCommandSpec("holidays")->options, 2, options);
    if (!error.empty()) return ReportUsageError(error);
    if (options.help) {
        Output output;
        output.buffer = CommandHelp(*FindCommandSpec("holidays"), HolidaysDescription, nullptr);
        return FinishOutput(output);
    }
    const auto& operands = options.operands;
    if (operands.empty()) return ListYears();
    if (operands[0] != "add") {
        return ReportUsageError(
            Format(Translated("holidays: %s is not an action; expected none or add FILE.json (see 'veshtar holidays --help')"),
                   {Quoted(operands[0])}));
    }
    if (operands.size() < 2) return ReportUsageError(Translated("holidays add: missing FILE.json"));
    return AddFile(operands[1]);
}
