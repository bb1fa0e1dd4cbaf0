#include "cli/command_options.h"

#include "platform/launch/translation.h"

namespace {

constexpr OptionSpec DayJson{
    .name = "--json",
    .help = {"print the day as one JSON object", "把这一天输出为一个 JSON 对象"},
};
constexpr OptionSpec RangeJson{
    .name = "--json",
    .help = {"print one JSON object per line (JSON Lines), as day --json", "每行输出一个 JSON 对象(JSON Lines), 同 day --json"},
};
constexpr OptionSpec NoTenFastDays{
    .name = "--no-ten-fast-days",
    .help = {"leave the ten monthly fast days (十斋日) out", "不计每月十斋日"},
    .manual = "The widget's check box does the same.",
};
constexpr OptionSpec NoHolidays{
    .name = "--no-holidays",
    .help = {"leave the days off and make-up working days out", "不显示法定假日(休)和调休上班日(班)"},
    .manual = "Without it they are shown for the years whose list is known: the page of\n"
              ".B day\ngets a line (假日 春节 休, 调休 春节 班), the JSON object a\n.B holiday\nmember\n"
              ".RB ( {\"name\":\"春节\",\"off\":true}\nor\n.BR null ),\nand the descriptions of\n.B ics\na line.",
};
constexpr OptionSpec Labels{
    .name = "--labels",
    .argument = "classic|common",
    .help = {"the day labels: classic, the almanac's own (default), or\n"
             "common, as calendars in China print them (闰六月, 冬月,\n腊月, 腊八, 小年)",
             "日期标签: classic 为本历原有(默认), common 为\n国内日历通行的写法(闰六月、冬月、腊月、腊八、小年)"},
    .completion = Completion::Words,
    .words = "classic common",
    .manual = "The rules stay as they are.",
};
constexpr OptionSpec Monday{
    .name = "--monday",
    .help = {"weeks from Monday (default: from Sunday)", "每周从星期一开始(默认从星期日)"},
};
constexpr OptionSpec Help{
    .name = "--help",
    .alias = "-h",
    .help = {"show this help", "显示本帮助"},
};

constexpr OptionSpec DayOptions[] = {DayJson, NoTenFastDays, NoHolidays, Labels, Help};
constexpr OptionSpec MonthOptions[] = {NoTenFastDays, NoHolidays, Monday, Labels, Help};
constexpr OptionSpec RangeOptions[] = {RangeJson, NoTenFastDays, NoHolidays, Labels, Help};

constexpr OptionSpec IcsOptions[] = {
    {.name = "--min-severity",
     .argument = "N",
     .help = {"only days whose severity class is N or more, 1 to 7 (default: 1)",
              "只收严重等级不低于 N 的日子, 1 至 7(默认 1)"},
     .completion = Completion::Words,
     .words = "1 2 3 4 5 6 7"},
    {.name = "--rules",
     .argument = "LIST",
     .help = {"only the hits of these rule families, a comma list of the\nnames below (default: all)",
              "只收这些戒律类别的条目, 以逗号分隔下列名称(默认全部)"},
     .completion = Completion::CommaWords,  // the words are the rules' names, which veshtar-options adds
     .manual = "The names are those that\n.B veshtar ics \\-\\-help\nlists."},
    NoTenFastDays,
    {.name = "--alarm",
     .argument = "HH:MM",
     .help = {"a reminder at this local time on the day before each event;\n"
              "00:00 rings at midnight also when the clocks change, but a\n"
              "time before the change on that day (01:30 in Europe) may\n"
              "ring an hour off in a calendar that counts hours exactly",
              "每个事件前一天的这个本地时间提醒; 00:00 在调钟之日也于\n午夜提醒, 但调钟之日调钟前的时刻(欧洲的 01:30)在按小时\n精确计时的日历里可能差一小时"}},
    {.name = "--holidays",
     .help = {"also an event for each period of official days off and one\nfor each of make-up working days (休, 班)",
              "另为每段法定假日和每段调休上班日各写一个事件(休、班)"}},
    {.name = "--holidays-only", .help = {"only those events", "只写这些事件"}},
    {.name = "--no-holidays",
     .help = {"no holiday events, and no 休 or 班 in the descriptions", "不写假日事件, 说明里也不写休或班"}},
    {.name = "--labels",
     .argument = "classic|common",
     .help = {"the festivals named: classic, the almanac's own (default), or\n"
              "common, with 腊八 and 小年 as calendars in China print them",
              "节日名称: classic 为本历原有(默认), common 另有\n国内日历通行的腊八和小年"},
     .completion = Completion::Words,
     .words = "classic common"},
    {.name = "-o",
     .argument = "FILE.ics",
     .help = {"write the file (default, and -: standard output)", "写入该文件(默认及 - 为标准输出)"},
     .completion = Completion::Files,
     .manual = "The file appears complete or not at all."},
    Help,
};

constexpr OptionSpec HolidaysOptions[] = {Help};

constexpr OptionSpec RenderOptions[] = {
    {.name = "--date",
     .argument = "YYYY-MM-DD",
     .help = {"the displayed date, 1901-01-01 to 2050-12-31 (default: today)",
              "显示的日期, 1901-01-01 至 2050-12-31(默认今天)"}},
    {.name = "--time", .argument = "HH:MM:SS", .help = {"the clock (default: now)", "时钟的时刻(默认现在)"}},
    {.name = "--panels",
     .argument = "LIST",
     .help = {"the panels shown: a comma list of main, legend, hits, or none\n(default: main,legend,hits)",
              "显示的面板: 以逗号分隔 main、legend、hits, 或 none\n(默认 main,legend,hits)"},
     .completion = Completion::CommaWords,
     .words = "main legend hits none"},
    NoTenFastDays,
    Monday,
    {.name = "--labels",
     .argument = "classic|common",
     .help = {"the day labels: classic, the almanac's own (default), or\ncommon, as calendars in China print them",
              "日期标签: classic 为本历原有(默认), common 为\n国内日历通行的写法"},
     .completion = Completion::Words,
     .words = "classic common"},
    {.name = "--link",
     .argument = "N",
     .help = {"the link caption shown, 0 to 7 (default: 0)", "显示的链接标题, 0 至 7(默认 0)"},
     .completion = Completion::Words,
     .words = "0 1 2 3 4 5 6 7"},
    {.name = "--hover",
     .argument = "ELEMENT",
     .help = {"the pointer over a skin element (closeButton, todayButton,\nmonthNextButton, ...), or over the link caption: link",
              "指针停在某个皮肤元素上(closeButton、todayButton、\nmonthNextButton 等), 或链接标题上: link"}},
    {.name = "--press",
     .argument = "ELEMENT",
     .help = {"a skin element held pressed", "按住的皮肤元素"}},
    {.name = "--tooltip",
     .argument = "YYYY-MM-DD",
     .help = {"the pointer resting on that day of the month grid: its\ntooltip shows (the displayed month is that day's)",
              "指针停在月历的这一天上, 显示其提示(显示的月份为该日所在月)"}},
    {.name = "--menu",
     .help = {"the menu open, as a right click on the grid opens it, the\npointer on 提醒 and its submenu beside it",
              "菜单打开, 如在月历上右击, 指针在提醒上, 其子菜单在旁"}},
    {.name = "--background",
     .argument = "COLOUR",
     .help = {"a desktop under the frame: #RRGGBB, or a PNG file (at most\n64 MiB) whose top left corner lies under the frame's",
              "画面下的桌面: #RRGGBB, 或一个 PNG 文件(至多 64 MiB),\n其左上角对齐画面左上角"},
     .completion = Completion::Files},
    {.name = "--scale",
     .argument = "S",
     .help = {"the display scale, 1 to 4 (default: VESHTAR_SCALE, else 1):\nthe frame is round(330 S) x round(455 S) pixels",
              "显示缩放, 1 至 4(默认 VESHTAR_SCALE, 否则 1):\n画面为 round(330 S) x round(455 S) 像素"}},
    {.name = "-o",
     .argument = "FILE.png",
     .help = {"where to write the picture (-: standard output)", "图片写到哪里(-: 标准输出)"},
     .completion = Completion::Files,
     .manual = "The file appears complete or not at all.",
     .required = true},
    Help,
};

constexpr CommandSpec Commands[] = {
    {"day", "[YYYY-MM-DD]", {"the almanac page of a date (today by default)", "某日的历书页(默认今天)"}, DayOptions},
    {"month", "[YYYY-MM[-DD]]", {"the month grid in severity colours", "按严重等级着色的月历"}, MonthOptions},
    {"range", "FROM TO", {"every day of a range, one line each", "一段日期的每一天, 每天一行"}, RangeOptions},
    {"ics", "FROM TO", {"the abstinence days as an iCalendar file", "戒期日写成 iCalendar 文件"}, IcsOptions},
    {"holidays", "[add FILE.json]",
     {"the years of official days off known, and adding one", "已知法定假日的年份, 及添加一年"}, HolidaysOptions,
     Completion::Words, "add"},
#ifdef VESHTAR_RENDER_COMMAND
    {"render", "", {"one frame of the widget as a PNG", "把挂件的一帧画成 PNG"}, RenderOptions},
#endif
};

constexpr OptionSpec Program[] = {
    Help,
    {.name = "--version", .alias = "-V", .help = {"show the version", "显示版本"}},
};

}  // namespace

std::span<const CommandSpec> CommandSpecs() { return Commands; }

const CommandSpec* FindCommandSpec(std::string_view name) {
    for (const CommandSpec& command : Commands) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

std::span<const OptionSpec> ProgramOptions() { return Program; }

std::string CommandUsage(const CommandSpec& command) {
    // "Usage: veshtar day ", the options' further lines under the first one's
    const UsageLabel label = TranslatedUsageLabel();
    const size_t indent = label.columns + std::string_view(" veshtar ").size() + command.name.size() + 1;
    std::string usage(label.text);
    usage += " veshtar ";
    usage += command.name;
    usage += ' ';
    size_t column = indent;
    if (!command.operands.empty()) {
        usage += command.operands;
        usage += ' ';
        column += command.operands.size() + 1;
    }
    usage += UsageOptions(command.options, column, indent);
    usage += '\n';
    return usage;
}

std::string CommandHelp(const CommandSpec& command, const char* description, const char* notes) {
    std::string help = CommandUsage(command);
    help += Translated(description);
    help += '\n';
    help += OptionHelp(command.options);
    if (notes != nullptr) {
        help += '\n';
        help += Translated(notes);
    }
    return help;
}
