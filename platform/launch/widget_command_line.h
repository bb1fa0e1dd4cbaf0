// The widget programs' command line. Without arguments they run the widget. --reset,
// --remind-now, --scale (and, where the platform has a choice of window system, --backend) change how
// it starts; --help, --version and --autostart only report or change something and end
// the program, and stand alone.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/launch/option_table.h"

enum class WidgetAction { RunWidget, Help, Version, AutostartOn, AutostartOff, AutostartStatus, BadArguments };

struct WidgetCommand {
    WidgetAction action = WidgetAction::RunWidget;
    std::string error;          // the error line, for BadArguments
    bool reset = false;         // --reset: start from the defaults and write them over the settings
    bool remindNow = false;     // --remind-now: show the next due reminder once the widget is up
    std::string_view backend;   // --backend NAME, as given; empty when not given
    std::optional<std::string_view> scale;  // --scale S, as given (the widget model reads it)
    bool choosesBackend = false;  // the platform takes --backend (the help names it)
};

// The widget programs' options, for the help, the completions and the manual page;
// --backend only where the platform chooses a window system.
std::vector<OptionSpec> WidgetOptions(bool choosesBackend);

// choosesBackend: the platform has a choice of window system and takes --backend NAME
// (or --backend=NAME); it checks the name itself.
WidgetCommand ParseWidgetArguments(std::span<const std::string_view> args, bool choosesBackend = false);

// Carries out a parsed command other than RunWidget: prints on stdout (stderr for an
// error) and returns the exit status: 0, 1 when the switch could not be changed, 2
// for bad arguments. Returns nothing for RunWidget.
std::optional<int> RunWidgetCommand(const WidgetCommand& command);

// "veshtar-widget: line" on the error stream (in UTF-16 on a Windows console).
void ReportWidgetError(std::string_view line);
