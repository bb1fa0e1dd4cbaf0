// veshtar: the almanac on the command line. main() finds the command in the table
// and hands it the rest of the arguments.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/args.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/terminal.h"
#include "calendar/utf8.h"
#include "platform/launch/translation.h"

#ifndef _WIN32
#include "platform/posix/standard_fds.h"
#endif

namespace {

struct Command {
    std::string_view name;
    int (*run)(std::span<const std::string_view> args);
};

constexpr Command Commands[] = {
    {"day", RunDay},   {"month", RunMonth},       {"range", RunRange},
    {"ics", RunIcs},   {"holidays", RunHolidays},
#ifdef VESHTAR_RENDER_COMMAND
    {"render", StartRender},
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
    output.buffer = std::string(Translated("Usage: veshtar [COMMAND] [ARGUMENTS]\n"
                                           "The Veshtar almanac for any date from 1901-01-01 to 2050-12-31.\n"
                                           "\n"
                                           "Commands:\n"));
    for (const CommandSpec& command : CommandSpecs()) {
        output.buffer += HelpEntry(command.name, InUserLanguage(command.summary));
    }
    output.buffer +=
        HelpEntry(Translated("help [COMMAND]"), Translated("show this help, or one command's (as COMMAND --help)"));
    output.buffer += "\n";
    output.buffer += OptionHelp(ProgramOptions());
    output.buffer += "\n";
    output.buffer += Translated("Without a command, veshtar shows today's page, as veshtar day.\n"
                                "'--' ends the options: every argument after it is an operand.\n"
                                "'-o -' writes to standard output.\n"
                                "See 'veshtar COMMAND --help' for the arguments of a command.\n");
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
    const bool option = !arg.empty() && arg[0] == '-';
    return Format(Translated(option ? "unknown option %s; expected one of %s (see 'veshtar --help')"
                                    : "unknown command %s; expected one of %s (see 'veshtar --help')"),
                  {Quoted(arg), CommandNames()});
}

// veshtar help [COMMAND]: the help of veshtar, or of one command as COMMAND --help.
int RunHelp(std::span<const std::string_view> args) {
    if (args.empty()) return PrintHelp();
    if (args.size() > 1) {
        return ReportUsageError(
            Format(Translated("help: unexpected argument %s; expected veshtar help [COMMAND]"), {Quoted(args[1])}));
    }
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
    StartTranslation();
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
    StartTranslation();
    return Run(std::vector<std::string_view>(argv + 1, argv + argc));
}
#endif
