#include "platform/launch/widget_command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    std::vector<std::string_view> args;
    WidgetAction action;
    std::string_view error;  // for BadArguments
};

TEST(WidgetCommandLine, ParsesEachFormAndNamesTheFaultOfBadOnes) {
    const Case cases[] = {
        {{}, WidgetAction::RunWidget, ""},
        {{"--help"}, WidgetAction::Help, ""},
        {{"-h"}, WidgetAction::Help, ""},
        {{"--version"}, WidgetAction::Version, ""},
        {{"-V"}, WidgetAction::Version, ""},
        {{"--autostart", "on"}, WidgetAction::AutostartOn, ""},
        {{"--autostart", "off"}, WidgetAction::AutostartOff, ""},
        {{"--autostart", "status"}, WidgetAction::AutostartStatus, ""},
        {{"--autostart"}, WidgetAction::BadArguments, "--autostart needs on, off or status"},
        {{"--autostart", "ON"}, WidgetAction::BadArguments,
         "bad --autostart value 'ON'; expected on, off or status"},
        {{"--autostart", ""}, WidgetAction::BadArguments, "bad --autostart value ''; expected on, off or status"},
        {{"--autostart=on"}, WidgetAction::BadArguments,
         "unknown option '--autostart=on'; expected --reset, --remind-now, --scale S, --autostart on|off|status, --help or --version"},
        {{"today"}, WidgetAction::BadArguments,
         "unknown argument 'today'; expected --reset, --remind-now, --scale S, --autostart on|off|status, --help or --version"},
        {{"-"}, WidgetAction::BadArguments,
         "unknown argument '-'; expected --reset, --remind-now, --scale S, --autostart on|off|status, --help or --version"},
        {{"--bad\nline"}, WidgetAction::BadArguments,
         "unknown option '--bad?line'; expected --reset, --remind-now, --scale S, --autostart on|off|status, --help or --version"},
        {{"--autostart", "on", "off"}, WidgetAction::BadArguments, "unexpected argument 'off' after '--autostart'"},
        {{"--version", "--help"}, WidgetAction::BadArguments, "unexpected argument '--help' after '--version'"},
    };
    for (const Case& c : cases) {
        WidgetCommand command = ParseWidgetArguments(c.args);
        std::string shown = c.args.empty() ? "(none)" : std::string(c.args[0]);
        EXPECT_EQ(command.action, c.action) << shown;
        EXPECT_EQ(command.error, c.error) << shown;
    }
}

TEST(WidgetCommandLine, TakesTheStartOptionsTogetherAndTheBackendOnlyWhereThereIsAChoice) {
    struct StartCase {
        std::vector<std::string_view> args;
        bool choosesBackend;
        bool reset;
        std::string_view backend;
        std::string_view error;
    };
    const StartCase cases[] = {
        {{"--reset"}, false, true, "", ""},
        {{"--reset", "--reset"}, false, false, "", "'--reset' given twice"},
        {{"--backend", "x11"}, false, false, "",
         "unknown option '--backend'; expected --reset, --remind-now, --scale S, --autostart on|off|status, --help or --version"},
        {{"--backend", "wayland"}, true, false, "wayland", ""},
        {{"--backend=x11", "--reset"}, true, true, "x11", ""},
        {{"--reset", "--backend", "x11"}, true, true, "x11", ""},
        {{"--backend"}, true, false, "", "--backend needs a window system: wayland or x11"},
        {{"--backend="}, true, false, "", "--backend needs a window system: wayland or x11"},
        {{"--backend", "mir"}, true, false, "", "unknown window system 'mir'; use --backend wayland or x11"},
        {{"--backend", "x11", "--backend=wayland"}, true, false, "", "'--backend' given twice"},
        {{"--reset", "--version"}, true, false, "", "'--version' stands alone"},
        {{"x11"}, true, false, "",
         "unknown argument 'x11'; expected --reset, --remind-now, --scale S, --backend wayland|x11, "
         "--autostart on|off|status, --help or --version"},
        {{"--scale"}, false, false, "", "--scale needs a value: a number from 1 to 4"},
        {{"--scale", "2", "--scale=3"}, false, false, "", "'--scale' given twice"},
    };
    for (const StartCase& c : cases) {
        const WidgetCommand command = ParseWidgetArguments(c.args, c.choosesBackend);
        SCOPED_TRACE(std::string(c.args[0]));
        EXPECT_EQ(command.error, c.error);
        EXPECT_EQ(command.action, c.error.empty() ? WidgetAction::RunWidget : WidgetAction::BadArguments);
        if (!c.error.empty()) continue;
        EXPECT_EQ(command.reset, c.reset);
        EXPECT_EQ(command.backend, c.backend);
    }
    const std::vector<std::string_view> scaled = {"--reset", "--scale=1.5"};
    EXPECT_EQ(ParseWidgetArguments(scaled).scale, "1.5");  // the widget model judges the value
    const std::vector<std::string_view> reminding = {"--remind-now", "--reset"};
    EXPECT_TRUE(ParseWidgetArguments(reminding).remindNow);
    EXPECT_FALSE(ParseWidgetArguments(scaled).remindNow);
    const std::vector<std::string_view> twice = {"--remind-now", "--remind-now"};
    EXPECT_EQ(ParseWidgetArguments(twice).error, "'--remind-now' given twice");
}

// Every option of the table, which the help, the manual page and the completions are
// made from, is one the parser takes: what follows it is reached.
TEST(WidgetCommandLine, TakesEveryOptionOfItsTable) {
    for (bool choosesBackend : {false, true}) {
        for (const OptionSpec& option : WidgetOptions(choosesBackend)) {
            std::vector<std::string_view> args = {option.name};
            if (option.name == "--backend") args.push_back("x11");
            else if (option.name == "--autostart") args.push_back("status");
            else if (!option.argument.empty()) args.push_back("2");
            const WidgetCommand alone = ParseWidgetArguments(args, choosesBackend);
            EXPECT_EQ(alone.error, "") << option.name;
            args.push_back("--drift-probe");
            const WidgetCommand probed = ParseWidgetArguments(args, choosesBackend);
            EXPECT_NE(probed.error.find("'--drift-probe'"), std::string::npos) << probed.error;
        }
    }
}

}  // namespace
