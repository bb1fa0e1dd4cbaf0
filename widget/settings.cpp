/*
 * Carries the widget's settings between three forms: the text of the file, a WidgetSettings value
 * and the live AppContext. At the start, text goes through ParseSettings, line by line down to
 * ApplyKey, and RestoreSettings puts the result into the context. Later, SettingsOf takes a
 * snapshot of the context, and SaveChangedSettings hands its text to the host when it differs from
 * context.savedSettings, the shared record of what the file holds. RestoreSettings sets that
 * record, so it has to run before the first save for the comparison to mean anything. The placing
 * functions at the end keep the window on the monitors.
 */
#include "widget/settings.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "widget/app_context.h"
#include "widget/display_scale.h"
#include "widget/host.h"

namespace {

// A saved coordinate beyond this lies on no monitor of any size; it is a bad value.
constexpr int32_t MaxCoordinate = 1'000'000;
constexpr std::string_view Section = "widget";

// The result is a view into the argument and lives no longer than it. Trimming '\r' is what lets
// files with CRLF line ends parse, since ParseSettings splits at '\n' alone.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A piece of the file as it can be shown in one terminal line: at most 32 bytes, and
// every byte outside printable ASCII as '?', so junk and broken UTF-8 print harmlessly.
std::string Shown(std::string_view text) {
    std::string shown;
    // A byte of 0x80 or more fails one of the two tests whether char is signed (it is negative) or
    // unsigned (it is above 0x7F).
    for (char c : text.substr(0, 32)) shown += c >= 0x20 && c < 0x7F ? c : '?';
    if (text.size() > 32) shown += "...";
    return shown;
}

// The pieces one after the other (GCC 12 sees a false overlap in chains of operator+).
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces) text += piece;
    return text;
}

std::optional<bool> ParseFlag(std::string_view value) {
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    return std::nullopt;
}

std::optional<int32_t> ParseCoordinate(std::string_view value) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // A number followed by anything else is refused: for "12px" the parse stops at the 'p', short
    // of the end. An empty value or one too large for 32 bits comes back as an error. A minus sign
    // is taken, a plus sign is not.
    if (error != std::errc{} || end != value.data() + value.size()) return std::nullopt;
    if (number < -MaxCoordinate || number > MaxCoordinate) return std::nullopt;
    return number;
}

// The names of a setting's choices, in the order of their enum; the first is the default.
constexpr std::string_view ReminderNames[] = {"off", "evening", "morning"};
constexpr std::string_view WeekStartNames[] = {"sunday", "monday"};
constexpr std::string_view DayLabelsNames[] = {"classic", "common"};

// The position in the array becomes the enum value, so names and enumerators must stay in step:
// "morning" is found at index 2 and gives ReminderTime::Morning.
template <typename Choice, size_t N>
std::optional<Choice> ParseChoice(std::string_view value, const std::string_view (&names)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (value == names[i]) return static_cast<Choice>(i);
    return std::nullopt;
}

// The reverse of ParseChoice. The index is not checked, so an enum that gains a value needs its
// name added to the array too.
template <typename Choice, size_t N>
std::string_view NameOf(Choice choice, const std::string_view (&names)[N]) {
    return names[static_cast<size_t>(choice)];
}

// A whole number of exactly `digits` digits.
std::optional<int> ParseDigits(std::string_view text, size_t digits) {
    // The exact length also refuses an empty piece and keeps the sum small: callers ask for at
    // most four digits, so the int cannot overflow.
    if (text.size() != digits) return std::nullopt;
    int number = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

// "HH:MM" (or "H:MM") from 00:00 to 23:59.
std::optional<TimeOfDay> ParseTimeOfDay(std::string_view value) {
    const size_t colon = value.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::nullopt;
    // The hour may have one digit or two: "7:05" asks for one, "07:05" for two, and "007:05" also
    // asks for two and is refused for its length.
    const std::optional<int> hour = ParseDigits(value.substr(0, colon), colon == 1 ? 1 : 2);
    const std::optional<int> minute = ParseDigits(value.substr(colon + 1), 2);
    if (!hour || !minute || *hour > 23 || *minute > 59) return std::nullopt;
    return TimeOfDay{static_cast<uint16_t>(*hour), static_cast<uint16_t>(*minute)};
}

// "YYYY-MM-DD", a day that exists, from 1901-01-01 to 2050-12-31.
std::optional<SolarDate> ParseDay(std::string_view value) {
    if (value.size() != 10 || value[4] != '-' || value[7] != '-') return std::nullopt;
    const std::optional<int> year = ParseDigits(value.substr(0, 4), 4);
    const std::optional<int> month = ParseDigits(value.substr(5, 2), 2);
    const std::optional<int> day = ParseDigits(value.substr(8, 2), 2);
    // The month has to be known to lie in 1 to 12 before SolarMonthDays is asked about it below.
    // There 2023-02-29, which passes here, is refused because 29 is more than 28.
    if (!year || !month || !day || *year < FirstYear || *year > LastYear || *month < 1 || *month > 12 || *day < 1)
        return std::nullopt;
    const SolarDate date{static_cast<uint16_t>(*year), static_cast<uint16_t>(*month), static_cast<uint16_t>(*day)};
    if (date.day > SolarMonthDays(date.year, date.month)) return std::nullopt;
    return date;
}

std::string TimeOfDayText(TimeOfDay time) {
    // The array has no terminating zero, so the string is built with its length of 5. 7:05 gives
    // "07:05", the padded form; both numbers must be below 100 to fit their two places.
    const char text[] = {char('0' + time.hour / 10), char('0' + time.hour % 10), ':', char('0' + time.minute / 10),
                         char('0' + time.minute % 10)};
    return std::string(text, sizeof text);
}

std::string DayText(SolarDate date) {
    // The fixed positions below hold for a year of four digits, which ParseDay's range ensures for
    // a day read from the file. For 9 March 2024, "2024-00-00" becomes "2024-03-09".
    std::string text = std::to_string(date.year) + "-00-00";
    text[5] = char('0' + date.month / 10);
    text[6] = char('0' + date.month % 10);
    text[8] = char('0' + date.day / 10);
    text[9] = char('0' + date.day % 10);
    return text;
}

// Ties a key to the member it sets, so that ApplyKey and SettingsText work from one table and
// cannot disagree on a name.
struct FlagKey {
    std::string_view name;
    bool WidgetSettings::*flag;
};

// A new row is read and written with no further code here, in this order in the file, but
// SettingsOf and RestoreSettings still need a line each to copy the member.
constexpr FlagKey FlagKeys[] = {
    {"main_panel", &WidgetSettings::mainPanelVisible},
    {"legend_panel", &WidgetSettings::legendPanelVisible},
    {"hit_panel", &WidgetSettings::hitPanelVisible},
    {"ten_fast_days", &WidgetSettings::tenFastDaysOn},
    {"holidays", &WidgetSettings::holidaysOn},
};

// Takes a key of two choices; the problem, or empty when it is good.
template <typename Choice>
Message ApplyChoice(std::string_view key, std::string_view value, const std::string_view (&names)[2],
                        Choice& choice) {
    const std::optional<Choice> chosen = ParseChoice<Choice>(value, names);
    if (!chosen) return Say("bad value \"%s\" for %s (%s or %s)", {Shown(value), key, names[0], names[1]});
    choice = *chosen;
    return {};
}

// Takes one "key = value" of the [widget] section; the problem, or empty when it is good.
Message ApplyKey(std::string_view key, std::string_view value, WidgetSettings& settings) {
    // Each branch stores its value after it has parsed, so a refused one changes nothing. When a
    // key comes twice, the later good value wins.
    if (key == "x" || key == "y") {
        const std::optional<int32_t> number = ParseCoordinate(value);
        if (!number) return Say("bad value \"%s\" for %s (a whole number of pixels)", {Shown(value), key});
        (key == "x" ? settings.windowX : settings.windowY) = number;
        return {};
    }
    if (key == "reminder") {
        const std::optional<ReminderTime> reminder = ParseChoice<ReminderTime>(value, ReminderNames);
        if (!reminder) return Say("bad value \"%s\" for reminder (off, evening or morning)", {Shown(value)});
        settings.reminder = *reminder;
        return {};
    }
    if (key == "reminder_evening" || key == "reminder_morning") {
        const std::optional<TimeOfDay> time = ParseTimeOfDay(value);
        if (!time) return Say("bad value \"%s\" for %s (HH:MM from 00:00 to 23:59)", {Shown(value), key});
        (key == "reminder_evening" ? settings.reminderEvening : settings.reminderMorning) = *time;
        return {};
    }
    // One digit exactly: "7" is taken, "07" and "8" are refused.
    if (key == "reminder_class") {
        const std::optional<int> number = ParseDigits(value, 1);
        if (!number || *number < 1 || *number > 7)
            return Say("bad value \"%s\" for reminder_class (1 to 7)", {Shown(value)});
        settings.reminderClass = *number;
        return {};
    }
    if (key == "reminded_day") {
        const std::optional<SolarDate> day = ParseDay(value);
        if (!day) return Say("bad value \"%s\" for reminded_day (YYYY-MM-DD)", {Shown(value)});
        settings.remindedDay = day;
        return {};
    }
    for (const FlagKey& flagKey : FlagKeys) {
        if (key != flagKey.name) continue;
        const std::optional<bool> flag = ParseFlag(value);
        if (!flag) return Say("bad value \"%s\" for %s (true or false)", {Shown(value), key});
        settings.*flagKey.flag = *flag;
        return {};
    }
    if (key == "week_start") return ApplyChoice(key, value, WeekStartNames, settings.weekStart);
    if (key == "labels") return ApplyChoice(key, value, DayLabelsNames, settings.labels);
    return Say("unknown key \"%s\"", {Shown(key)});
}

// The problem of one line, or empty; `inSection` follows the section headers.
Message ReadLine(std::string_view line, bool& inSection, WidgetSettings& settings) {
    line = Trimmed(line);
    // A comment has to start its line. In "x = 5 # left" the mark becomes part of the value, which
    // ParseCoordinate then refuses.
    if (line.empty() || line[0] == '#' || line[0] == ';') return {};
    if (line[0] == '[') {
        // Spaces inside the brackets are allowed, so "[ widget ]" counts. Any other header
        // switches the section off, and the keys after it are reported until a [widget] header
        // comes again.
        inSection = line.size() >= 2 && line.back() == ']' && Trimmed(line.substr(1, line.size() - 2)) == Section;
        if (inSection) return {};
        return Say("unknown section %s", {Shown(line)});
    }
    // The split is at the first '=', so a later one belongs to the value.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return Say("not a \"key = value\" line");
    // Keys of another section, or before any, belong to no setting of the widget.
    if (!inSection) return Say("\"%s\" outside the [widget] section", {Shown(Trimmed(line.substr(0, equals)))});
    return ApplyKey(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), settings);
}

}  // namespace

SettingsRead ParseSettings(std::string_view text) {
    SettingsRead read;
    // Here the problem is set while firstBadLine stays 0, which is how SettingsWarning tells a
    // problem of the whole file from one of a line. The settings returned are the defaults.
    if (text.size() > MaxSettingsBytes) {
        read.problem = Say("larger than %s KiB, not read", {std::to_string(MaxSettingsBytes / 1024)});
        return read;
    }
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte order mark from an editor
    bool inSection = false;
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line may lack its '\n'. Adding 1 to npos would wrap to 0 and remove nothing,
        // and the loop would not end, so that case takes all the rest.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        Message problem = ReadLine(line, inSection, read.settings);
        // The first problem is the one kept for the warning; the lines after it are still read and
        // their good values taken.
        if (!problem.Empty() && read.firstBadLine == 0) {
            read.firstBadLine = lineNumber;
            read.problem = std::move(problem);
        }
    }
    return read;
}

std::string SettingsText(const WidgetSettings& settings) {
    auto flag = [](bool on) { return on ? "true" : "false"; };
    std::string text =
        "# Veshtar: the widget's place, panels and calendar, written when they change.\n"
        "# Edit it while the widget is closed; a bad value falls back to its default.\n"
        "[widget]\n";
    // A missing coordinate has no spelling in the file, so its line is left out and reads back as
    // none. The reminded day below works the same way.
    if (settings.windowX) text += Joined({"x = ", std::to_string(*settings.windowX), "\n"});
    if (settings.windowY) text += Joined({"y = ", std::to_string(*settings.windowY), "\n"});
    for (const FlagKey& key : FlagKeys) text += Joined({key.name, " = ", flag(settings.*key.flag), "\n"});
    text += Joined({"reminder = ", NameOf(settings.reminder, ReminderNames), "\n"});
    text += Joined({"reminder_evening = ", TimeOfDayText(settings.reminderEvening), "\n"});
    text += Joined({"reminder_morning = ", TimeOfDayText(settings.reminderMorning), "\n"});
    text += Joined({"reminder_class = ", std::to_string(settings.reminderClass), "\n"});
    if (settings.remindedDay) text += Joined({"reminded_day = ", DayText(*settings.remindedDay), "\n"});
    text += Joined({"week_start = ", NameOf(settings.weekStart, WeekStartNames), "\n"});
    text += Joined({"labels = ", NameOf(settings.labels, DayLabelsNames), "\n"});
    return text;
}

Message SettingsWarning(std::string_view path, const SettingsRead& read) {
    if (read.problem.Empty()) return {};
    const std::string number = std::to_string(read.firstBadLine);
    // With a line number the warning starts "PATH:12: ", without one "PATH: ".
    return Verbatim(Joined({path, read.firstBadLine > 0 ? ":" : "", read.firstBadLine > 0 ? number : "", ": "})) +
           read.problem + Say("; bad values are left at their defaults");
}

// Each member of WidgetSettings has to be copied here. One left out would keep its default in the
// snapshot, so SaveChangedSettings would neither notice its change nor write its value.
WidgetSettings SettingsOf(const AppContext& context) {
    WidgetSettings settings;
    settings.windowX = context.windowX;
    settings.windowY = context.windowY;
    settings.mainPanelVisible = context.mainPanelVisible;
    settings.legendPanelVisible = context.legendPanelVisible;
    settings.hitPanelVisible = context.hitPanelVisible;
    settings.tenFastDaysOn = context.tenFastDaysOn;
    settings.reminder = context.reminder;
    settings.reminderEvening = context.reminderEvening;
    settings.reminderMorning = context.reminderMorning;
    settings.reminderClass = context.reminderClass;
    settings.remindedDay = context.remindedDay;
    settings.holidaysOn = context.holidaysOn;
    settings.weekStart = context.weekStart;
    settings.labels = context.labels;
    return settings;
}

void RestoreSettings(AppContext& context, const WidgetSettings& settings, std::span<const Rect> monitors,
                     double scale) {
    // With one coordinate saved, the other comes from the context. With neither, the context's
    // place stays as it is and is not checked against the monitors.
    if (settings.windowX || settings.windowY) {
        const Point wanted{settings.windowX.value_or(context.windowX), settings.windowY.value_or(context.windowY)};
        const Point placed = PlaceOnMonitors(wanted, monitors, scale);
        context.windowX = placed.x;
        context.windowY = placed.y;
    }
    context.mainPanelVisible = settings.mainPanelVisible;
    // As the toggles keep it: the legend and the hit list show only with the main panel.
    context.legendPanelVisible = settings.mainPanelVisible && settings.legendPanelVisible;
    context.hitPanelVisible = settings.mainPanelVisible && settings.hitPanelVisible;
    context.tenFastDaysOn = settings.tenFastDaysOn;
    context.reminder = settings.reminder;
    context.reminderEvening = settings.reminderEvening;
    context.reminderMorning = settings.reminderMorning;
    context.reminderClass = settings.reminderClass;
    context.remindedDay = settings.remindedDay;
    context.holidaysOn = settings.holidaysOn;
    context.weekStart = settings.weekStart;
    context.labels = settings.labels;
    // The record is taken from the context, not from `settings`, so the corrections made above
    // count as saved. If the file hides the main panel but shows the legend, the legend is hidden
    // here and that alone causes no write.
    context.savedSettings = SettingsOf(context);
}

void SaveChangedSettings(AppContext& context, Host& host) {
    const WidgetSettings now = SettingsOf(context);
    // A record that has been reset holds no settings and equals none, so the write goes ahead.
    if (now == context.savedSettings) return;
    // A write that failed (a full disk) is tried again at the next tick and at exit;
    // the platform says why once.
    if (host.SaveSettings(SettingsText(now))) context.savedSettings = now;
}

void ResetSettings(AppContext& context, Host& host, std::span<const Rect> monitors, double scale) {
    // The defaults carry no window place, so the context keeps the one it has, and that one is
    // written.
    RestoreSettings(context, WidgetSettings{}, monitors, scale);
    // RestoreSettings has just recorded the defaults as saved. Without this reset the next call
    // would see no difference and leave the old file in place.
    context.savedSettings.reset();
    SaveChangedSettings(context, host);
}

// Just notes the place; the next SaveChangedSettings finds the difference and writes it, so a drag
// does not write the file at each step.
void OnWindowMoved(AppContext& context, Point position) {
    context.windowX = position.x;
    context.windowY = position.y;
}

Point PlaceOnMonitors(Point wanted, std::span<const Rect> monitors, double scale) {
    // Also guards the call of front() below, which needs at least one monitor.
    if (monitors.empty()) return wanted;
    const int32_t width = DeviceFrameWidth(scale), height = DeviceFrameHeight(scale);
    // The right and bottom edges lie one past the window's last pixels, hence the -1 in the
    // corners tested below. The corners may lie on different monitors, so a window across two
    // adjoining ones is left alone.
    const Rect window{wanted.x, wanted.y, wanted.x + width, wanted.y + height};
    auto onSomeMonitor = [&](Point corner) {
        return std::any_of(monitors.begin(), monitors.end(), [&](const Rect& m) { return PointInRect(m, corner); });
    };
    if (onSomeMonitor({window.left, window.top}) && onSomeMonitor({window.right - 1, window.top}) &&
        onSomeMonitor({window.left, window.bottom - 1}) && onSomeMonitor({window.right - 1, window.bottom - 1}))
        return wanted;

    // The monitor it overlaps most; overlapping none, the one nearest to it.
    auto overlap = [&](const Rect& m) {
        const Rect common = Intersection(window, m);
        // The area is multiplied in 64 bits, as the product of two 32-bit sides may not fit in 32.
        return int64_t{common.right - common.left} * (common.bottom - common.top);
    };
    auto distance = [&](const Rect& m) {
        // The gap between the two along x, or 0 where their ranges meet. For a window from 2000 to
        // 2220 and a monitor from 0 to 1920 it is max(-2220, 80, 0) = 80. The squares are just
        // compared, so no root is needed.
        const int64_t dx = std::max({int64_t{m.left} - window.right, int64_t{window.left} - m.right, int64_t{0}});
        const int64_t dy = std::max({int64_t{m.top} - window.bottom, int64_t{window.top} - m.bottom, int64_t{0}});
        return dx * dx + dy * dy;
    };
    const Rect* best = &monitors.front();
    for (const Rect& m : monitors) {
        const int64_t a = overlap(m), b = overlap(*best);
        // Distance decides when neither monitor overlaps the window. On a full tie the earlier
        // monitor in the list stays.
        if (a > b || (a == b && a == 0 && distance(m) < distance(*best))) best = &m;
    }
    // A monitor smaller than the window shows its top left part.
    const int32_t x = std::max(best->left, std::min(wanted.x, best->right - width));
    // The max has to be the outer step. A window 400 high wanted at 900 on a monitor from 0 to
    // 1080 goes to 680; on one just 300 high the min gives -100 and the max brings it back to 0,
    // keeping the top in view.
    const int32_t y = std::max(best->top, std::min(wanted.y, best->bottom - height));
    return Point{x, y};
}

Point PlaceRescaled(Point place, double oldScale, double scale, std::span<const Rect> monitors) {
    // Shifting by the difference of the widths keeps the right edge: at x 1000, growing from 300
    // to 450 wide gives x 850, and the edge is at 1300 both times. The top stays, so a change of
    // height shows at the bottom.
    const Point anchored{place.x + DeviceFrameWidth(oldScale) - DeviceFrameWidth(scale), place.y};
    return PlaceOnMonitors(anchored, monitors, scale);
}
