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
        {{"--autostart", "on"}, WidgetAction::AutostartOn, ""},
        {{"--autostart", "off"}, WidgetAction::AutostartOff, ""},
        {{"--autostart", "status"}, WidgetAction::AutostartStatus, ""},
        {{"--autostart"}, WidgetAction::BadArguments, "--autostart needs on, off or status"},
        {{"--autostart", "ON"}, WidgetAction::BadArguments,
         "bad --autostart value 'ON'; expected on, off or status"},
        {{"--autostart", ""}, WidgetAction::BadArguments, "bad --autostart value ''; expected on, off or status"},
        {{"--autostart=on"}, WidgetAction::BadArguments,
         "unknown option '--autostart=on'; expected --autostart on|off|status, --help or --version"},
        {{"today"}, WidgetAction::BadArguments,
         "unknown argument 'today'; expected --autostart on|off|status, --help or --version"},
        {{"-"}, WidgetAction::BadArguments,
         "unknown argument '-'; expected --autostart on|off|status, --help or --version"},
        {{"--bad\nline"}, WidgetAction::BadArguments,
         "unknown option '--bad?line'; expected --autostart on|off|status, --help or --version"},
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

}  // namespace
