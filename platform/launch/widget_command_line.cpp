#include "platform/launch/widget_command_line.h"

#include <cstdio>

#include "platform/launch/autostart.h"

namespace {

constexpr std::string_view Expected = "expected --autostart on|off|status, --help or --version";

// arg in single quotes, control characters shown as '?' so that an error line stays
// one line.
std::string Quoted(std::string_view arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return quoted + "'";
}

WidgetCommand Bad(std::string line) { return {WidgetAction::BadArguments, std::move(line)}; }

void Print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

int Finish(std::string_view failure) {
    if (!failure.empty()) {
        Print(stderr, "veshtar-widget: ");
        Print(stderr, failure);
        Print(stderr, "\n");
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

WidgetCommand ParseWidgetArguments(std::span<const std::string_view> args) {
    if (args.empty()) return {};
    std::string_view first = args[0];
    WidgetCommand command;
    if (first == "--help" || first == "-h") {
        command.action = WidgetAction::Help;
    } else if (first == "--version") {
        command.action = WidgetAction::Version;
    } else if (first == "--autostart") {
        if (args.size() < 2) return Bad("--autostart needs on, off or status");
        std::string_view value = args[1];
        if (value == "on") command.action = WidgetAction::AutostartOn;
        else if (value == "off") command.action = WidgetAction::AutostartOff;
        else if (value == "status") command.action = WidgetAction::AutostartStatus;
        else return Bad("bad --autostart value " + Quoted(value) + "; expected on, off or status");
        args = args.subspan(1);
    } else {
        std::string_view kind = first.size() > 1 && first[0] == '-' ? "option" : "argument";
        return Bad("unknown " + std::string(kind) + " " + Quoted(first) + "; " + std::string(Expected));
    }
    if (args.size() > 1) return Bad("unexpected argument " + Quoted(args[1]) + " after " + Quoted(first));
    return command;
}

std::optional<int> RunWidgetCommand(const WidgetCommand& command) {
    switch (command.action) {
    case WidgetAction::RunWidget:
        return std::nullopt;
    case WidgetAction::BadArguments:
        Print(stderr, "veshtar-widget: " + command.error + "\n");
        return 2;
    case WidgetAction::Help:
        Print(stdout,
              "Usage: veshtar-widget [--autostart on|off|status | --help | --version]\n"
              "The Veshtar almanac widget. Without options it shows the widget.\n\n"
              "  --autostart on       start the widget at login (for this user)\n"
              "  --autostart off      do not start it at login\n"
              "  --autostart status   print on or off\n"
              "  --help               show this help\n"
              "  --version            show the version\n");
        return Finish({});
    case WidgetAction::Version:
        Print(stdout, "veshtar-widget " VESHTAR_VERSION "\n");
        return Finish({});
    case WidgetAction::AutostartOn:
        return Finish(EnableAutostart());
    case WidgetAction::AutostartOff:
        return Finish(DisableAutostart());
    case WidgetAction::AutostartStatus:
        Print(stdout, AutostartEnabled() ? "on\n" : "off\n");
        return Finish({});
    }
    return 2;
}
