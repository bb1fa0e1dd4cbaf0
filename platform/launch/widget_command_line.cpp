#include "platform/launch/widget_command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/launch/autostart.h"
#include "platform/launch/console_text.h"
#include "platform/launch/translation.h"

namespace {

constexpr OptionSpec Options[] = {
    {.name = "--reset",
     .help = {"start from the defaults and write them over the settings", "从默认设置开始, 并以之覆盖设置文件"}},
    {.name = "--remind-now", .help = {"show the next due reminder at once", "立即显示下一个到期的提醒"}},
    {.name = "--scale",
     .argument = "S",
     .help = {"draw at scale S, 1 to 4 (else VESHTAR_SCALE, else the display's)",
              "按缩放 S 绘制, 1 至 4(否则 VESHTAR_SCALE, 再否则显示器的)"},
     .manual = "X11 only: the Wayland surface is drawn at its output's scale."},
    {.name = "--backend",
     .argument = "wayland|x11",
     .help = {"the window system: wayland, the layer surface (needs layer-shell),\n"
              "or x11, the X11 window (through Xwayland on a Wayland desktop)",
              "窗口系统: wayland 为 layer 表面(需要 layer-shell),\n"
              "x11 为 X11 窗口(在 Wayland 桌面上经由 Xwayland)"},
     .completion = Completion::Words,
     .words = "wayland x11"},
    {.name = "--autostart",
     .argument = "on|off|status",
     .help = {"start the widget at login (on), do not (off), or print which (status)",
              "登录时启动挂件(on)、不启动(off), 或显示当前状态(status)"},
     .completion = Completion::Words,
     .words = "on off status",
     .manual = "on writes the autostart entry\n.IR $XDG_CONFIG_HOME/autostart/veshtar\\-widget.desktop ;\n"
               "off removes it, and nothing else."},
    {.name = "--help", .alias = "-h", .help = {"show this help", "显示本帮助"}},
    {.name = "--version", .alias = "-V", .help = {"show the version", "显示版本"}},
};

// arg in single quotes, control characters shown as '?' so that an error line stays
// one line.
std::string Quoted(std::string_view arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '?' : c;
    return quoted + "'";
}

}  // namespace

std::vector<OptionSpec> WidgetOptions(bool choosesBackend) {
    std::vector<OptionSpec> options;
    for (const OptionSpec& option : Options) {
        if (option.name != "--backend" || choosesBackend) options.push_back(option);
    }
    return options;
}

namespace {

// "expected --reset, ..., --help or --version", from the table.
std::string Expected(bool choosesBackend) {
    const std::vector<OptionSpec> options = WidgetOptions(choosesBackend);
    std::string expected(Translated("expected "));
    for (size_t i = 0; i < options.size(); ++i) {
        if (i > 0) expected += i + 1 == options.size() ? Translated(" or ") : ", ";
        expected += options[i].name;
        if (!options[i].argument.empty()) {
            expected += ' ';
            expected += options[i].argument;
        }
    }
    return expected;
}

WidgetCommand Bad(std::string line) {
    WidgetCommand command;
    command.action = WidgetAction::BadArguments;
    command.error = std::move(line);
    return command;
}

void Print(std::FILE* stream, std::string_view text) {
    if (!WriteConsoleText(stream, text)) std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

void ReportWidgetError(std::string_view line) {
    Print(stderr, "veshtar-widget: ");
    Print(stderr, line);
    Print(stderr, "\n");
}

namespace {

int Finish(std::string_view failure) {
    if (!failure.empty()) {
        ReportWidgetError(failure);
        return 1;
    }
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    const int error = errno;
    Print(stderr, "veshtar-widget: " + Format(Translated("cannot write the output: %s"), {std::strerror(error)}) + "\n");
    return 1;
}

// The options that end the program at once; their value, if any, is args[1].
WidgetCommand ParseAction(std::span<const std::string_view> args) {
    const std::string_view first = args[0];
    WidgetCommand command;
    if (first == "--help" || first == "-h") {
        command.action = WidgetAction::Help;
    } else if (first == "--version" || first == "-V") {
        command.action = WidgetAction::Version;
    } else {  // --autostart
        if (args.size() < 2) return Bad(std::string(Translated("--autostart needs on, off or status")));
        const std::string_view value = args[1];
        if (value == "on") command.action = WidgetAction::AutostartOn;
        else if (value == "off") command.action = WidgetAction::AutostartOff;
        else if (value == "status") command.action = WidgetAction::AutostartStatus;
        else return Bad(Format(Translated("bad --autostart value %s; expected on, off or status"), {Quoted(value)}));
        args = args.subspan(1);
    }
    if (args.size() > 1) return Bad(Format(Translated("unexpected argument %s after %s"), {Quoted(args[1]), Quoted(first)}));
    return command;
}

}  // namespace

WidgetCommand ParseWidgetArguments(std::span<const std::string_view> args, bool choosesBackend) {
    WidgetCommand command;
    command.choosesBackend = choosesBackend;
    if (args.empty()) return command;
    const std::string_view first = args[0];
    if (first == "--help" || first == "-h" || first == "--version" || first == "-V" || first == "--autostart") {
        WidgetCommand action = ParseAction(args);
        action.choosesBackend = choosesBackend;
        return action;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--reset" && !command.reset) {
            command.reset = true;
        } else if (arg == "--remind-now" && !command.remindNow) {
            command.remindNow = true;
        } else if ((arg == "--scale" || arg.starts_with("--scale=")) && !command.scale) {
            if (arg == "--scale") {
                if (i + 1 == args.size()) return Bad(std::string(Translated("--scale needs a value: a number from 1 to 4")));
                command.scale = args[++i];
            } else {
                command.scale = arg.substr(8);
            }
        } else if (choosesBackend && (arg == "--backend" || arg.starts_with("--backend=")) && command.backend.empty()) {
            if (arg == "--backend") {
                if (i + 1 == args.size()) return Bad(std::string(Translated("--backend needs a window system: wayland or x11")));
                command.backend = args[++i];
            } else {
                command.backend = arg.substr(10);
            }
            if (command.backend.empty()) return Bad(std::string(Translated("--backend needs a window system: wayland or x11")));
            if (command.backend != "wayland" && command.backend != "x11")
                return Bad(Format(Translated("unknown window system %s; use --backend wayland or x11"), {Quoted(command.backend)}));
        } else if (arg == "--reset" || arg == "--remind-now" || arg == "--scale" || arg.starts_with("--scale=") ||
                   (choosesBackend && (arg == "--backend" || arg.starts_with("--backend=")))) {
            return Bad(Format(Translated("%s given twice"), {Quoted(arg.substr(0, arg.find('=')))}));
        } else if (arg == "--help" || arg == "-h" || arg == "--version" || arg == "-V" || arg == "--autostart") {
            return Bad(Format(Translated("%s stands alone"), {Quoted(arg)}));
        } else {
            const bool option = arg.size() > 1 && arg[0] == '-';
            return Bad(Format(Translated(option ? "unknown option %s; %s" : "unknown argument %s; %s"),
                              {Quoted(arg), Expected(choosesBackend)}));
        }
    }
    return command;
}

std::optional<int> RunWidgetCommand(const WidgetCommand& command) {
    switch (command.action) {
    case WidgetAction::RunWidget:
        return std::nullopt;
    case WidgetAction::BadArguments:
        Print(stderr, "veshtar-widget: " + command.error + "\n");
        return 2;
    case WidgetAction::Help: {
        const std::vector<OptionSpec> options = WidgetOptions(command.choosesBackend);
        // The options that change how the widget starts, then those that stand alone.
        const UsageLabel label = TranslatedUsageLabel();
        const size_t column = label.columns + std::string_view(" veshtar-widget ").size();
        std::string usage(label.text);
        usage += " veshtar-widget ";
        usage += UsageOptions(std::span(options).first(options.size() - 3), column, column);
        usage += '\n';
        usage.append(label.columns + 1, ' ');
        usage += "veshtar-widget --autostart on|off|status | --help | --version\n";
        Print(stdout, usage);
        Print(stdout, Translated("The Veshtar almanac widget. Without options it shows the widget. It remembers its\n"
                                 "place, its panels, the 十斋日 check box and its reminders in its settings file.\n"));
        Print(stdout, "\n");
        Print(stdout, OptionHelp(options));
        return Finish({});
    }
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
