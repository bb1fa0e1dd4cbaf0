// The widget programs' command line. Without arguments they run the widget; each
// option only reports or changes something and ends the program.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class WidgetAction { RunWidget, Help, Version, AutostartOn, AutostartOff, AutostartStatus, BadArguments };

struct WidgetCommand {
    WidgetAction action = WidgetAction::RunWidget;
    std::string error;  // the error line, for BadArguments
};

WidgetCommand ParseWidgetArguments(std::span<const std::string_view> args);

// Carries out a parsed command other than RunWidget: prints on stdout (stderr for an
// error) and returns the exit status: 0, 1 when the switch could not be changed, 2
// for bad arguments. Returns nothing for RunWidget.
std::optional<int> RunWidgetCommand(const WidgetCommand& command);
