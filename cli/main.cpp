// veshtar: the almanac on the command line. main() finds the command in the table
// and hands it the rest of the arguments.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/terminal.h"
#include "calendar/utf8.h"

#ifndef _WIN32
#include "platform/posix/standard_fds.h"
#endif

namespace {

struct Command {
    std::string_view name;
    std::string_view synopsis;  // the arguments, for the help text
    std::string_view summary;
    int (*run)(std::span<const std::string_view> args);
};

constexpr Command Commands[] = {
    {"day", "[YYYY-MM-DD] [--json] [--no-ten-fast-days] [--no-holidays]", "the almanac page of a date", RunDay},
    {"month", "[YYYY-MM[-DD]] [--no-ten-fast-days] [--no-holidays] [--monday]", "the month grid in severity colours",
     RunMonth},
    {"range", "FROM TO [--json] [--no-ten-fast-days] [--no-holidays]", "every day of a range, one line each",
     RunRange},
    {"ics", "FROM TO [--min-severity N] [--rules LIST] [--no-ten-fast-days] [--alarm HH:MM] [--holidays]\n"
            "              [--holidays-only] [--no-holidays] [-o FILE.ics]",
     "the abstinence days as an iCalendar file", RunIcs},
    {"holidays", "[add FILE.json]", "the years of official days off known, and adding one", RunHolidays},
#ifdef VESHTAR_RENDER_COMMAND
    {"render", "[--date D] [--time T] [--panels LIST] ... -o FILE.png", "one frame of the widget as a PNG",
     StartRender},
#endif
};

std::string CommandNames() {
    std::string names;
    for (const Command& command : Commands) {
        if (!names.empty()) names += ", ";
        names += command.name;
    }
    return names;
}

int PrintHelp() {
    Output output;
    output.buffer =
        "Usage: veshtar [COMMAND] [ARGUMENTS]\n"
        "The Veshtar almanac for any date from 1901-01-01 to 2050-12-31.\n\nCommands:\n";
    for (const Command& command : Commands) {
        output.buffer += "  veshtar ";
        output.buffer += command.name;
        output.buffer += ' ';
        output.buffer += command.synopsis;
        output.buffer += "\n      ";
        output.buffer += command.summary;
        output.buffer += '\n';
    }
    output.buffer +=
        "\nWithout a command, veshtar shows today's page, as veshtar day.\n"
        "\n  veshtar help [COMMAND], veshtar --help\n"
        "      show this help, or one command's (as veshtar COMMAND --help)\n"
        "  veshtar --version, -V\n"
        "      show the version\n"
        "\n'--' ends the options: every argument after it is an operand.\n"
        "'-o -' writes to standard output.\n";
    return FinishOutput(output);
}

int PrintVersion() {
    Output output;
    output.buffer = "veshtar " VESHTAR_VERSION "\n";
    return FinishOutput(output);
}

const Command* FindCommand(std::string_view name) {
    for (const Command& command : Commands) {
        if (name == command.name) return &command;
    }
    return nullptr;
}

std::string UnknownLine(std::string_view arg) {
    std::string_view kind = !arg.empty() && arg[0] == '-' ? "option" : "command";
    return "unknown " + std::string(kind) + " " + Quoted(arg) + "; expected one of " + CommandNames() +
           " (see 'veshtar --help')";
}

// veshtar help [COMMAND]: the help of veshtar, or of one command as COMMAND --help.
int RunHelp(std::span<const std::string_view> args) {
    if (args.empty()) return PrintHelp();
    if (args.size() > 1) return ReportUsageError("help: unexpected argument " + Quoted(args[1]) + "; expected veshtar help [COMMAND]");
    const Command* command = FindCommand(args[0]);
    if (!command) return ReportUsageError("help: " + UnknownLine(args[0]));
    const std::vector<std::string_view> help{"--help"};
    return command->run(help);
}

int Run(const std::vector<std::string_view>& args) {
    // Without a command, today's page, as veshtar day.
    if (args.empty()) return RunDay({});
    if (args[0] == "--help" || args[0] == "-h") return PrintHelp();
    if (args[0] == "--version" || args[0] == "-V") return PrintVersion();
    if (args[0] == "help") return RunHelp(std::span(args).subspan(1));
    if (const Command* command = FindCommand(args[0])) return command->run(std::span(args).subspan(1));
    return ReportUsageError(UnknownLine(args[0]));
}

}  // namespace

#ifdef _WIN32
// The arguments as the system holds them, UTF-16, turned into the UTF-8 the parsers
// read: no code page stands between, so both platforms accept and refuse the same.
int wmain(int argc, wchar_t** argv) {
    PrepareStandardOutput();
    std::vector<std::string> utf8(argc > 0 ? argc - 1 : 0);
    for (int i = 1; i < argc; ++i) {
        std::u16string wide;
        for (const wchar_t* c = argv[i]; *c != L'\0'; ++c) wide += static_cast<char16_t>(*c);
        AppendUtf8(utf8[i - 1], wide);
    }
    return Run(std::vector<std::string_view>(utf8.begin(), utf8.end()));
}
#else
int main(int argc, char** argv) {
    OpenClosedStandardFds();
    PrepareStandardOutput();
    return Run(std::vector<std::string_view>(argv + 1, argv + argc));
}
#endif
