// The widget's remembered settings: where the window was and what it showed. They live
// in a small "key = value" file with a [widget] section that a person can read and edit;
// the platform reads and writes the file, everything else happens here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/festivals.h"
#include "calendar/gregorian.h"
#include "calendar/message.h"
#include "widget/geometry.h"

struct AppContext;
class Host;

// When the widget reminds of a coming abstinence day: never, the evening before, or on
// the morning of the day.
enum class ReminderTime { Off, Evening, Morning };

// A local time of day, "HH:MM" in the file.
struct TimeOfDay {
    uint16_t hour = 0;    // 0 to 23
    uint16_t minute = 0;  // 0 to 59
    bool operator==(const TimeOfDay&) const = default;
};

// The least severity class that reminds by default: only the black days, the grid's
// most severe colour, some two a week, since a reminder on every coloured day would
// soon be ignored.
inline constexpr int DefaultReminderClass = 7;
inline constexpr TimeOfDay DefaultEveningReminder{21, 0};
inline constexpr TimeOfDay DefaultMorningReminder{7, 0};

struct WidgetSettings {
    std::optional<int32_t> windowX;  // none: the start place of a widget without settings
    std::optional<int32_t> windowY;
    bool mainPanelVisible = true;
    bool legendPanelVisible = true;
    bool hitPanelVisible = true;
    bool tenFastDaysOn = true;
    ReminderTime reminder = ReminderTime::Off;
    TimeOfDay reminderEvening = DefaultEveningReminder;  // the evening before: a reminder of tomorrow
    TimeOfDay reminderMorning = DefaultMorningReminder;  // the morning: a reminder of today
    int reminderClass = DefaultReminderClass;  // 1 to 7, the grid's severity classes
    std::optional<SolarDate> remindedDay;      // the last day whose reminder was shown
    bool holidaysOn = true;
    WeekStart weekStart = WeekStart::Sunday;
    DayLabels labels = DayLabels::Classic;
    bool operator==(const WidgetSettings&) const = default;
};

// A settings file is read only up to this size; a larger one is not a settings file
// the widget wrote, and reading it whole could stall the start.
inline constexpr size_t MaxSettingsBytes = 64 * 1024;

struct SettingsRead {
    WidgetSettings settings;  // each bad or missing value at its default
    int firstBadLine = 0;     // 1-based; 0 when every line was good
    Message problem;          // what is wrong with that line (or the file), empty when nothing is
};

// Reads the text of a settings file: comments (# or ;) and blank lines are skipped, the
// keys of the [widget] section are taken, and every other line is a bad line whose
// value, if any, stays at its default. Text longer than MaxSettingsBytes is not read.
SettingsRead ParseSettings(std::string_view text);
// The file's text for the settings; ParseSettings gives them back.
std::string SettingsText(const WidgetSettings& settings);
// The one warning line for a file with problems ("PATH:LINE: problem; ..."), or empty.
Message SettingsWarning(std::string_view path, const SettingsRead& read);

// What the context would save now: its window place, panels, check box and the way
// the month reads.
WidgetSettings SettingsOf(const AppContext& context);
// Starts the context from the settings: a saved place is pulled onto the monitors
// (window pixels of the whole screen; none known: taken as it is), the panels keep
// their rule that a hidden main panel hides the other two. The settings become the
// ones the file holds, so that only a later change is written. The window is the
// frame at the display scale.
void RestoreSettings(AppContext& context, const WidgetSettings& settings, std::span<const Rect> monitors,
                     double scale = 1);
// Writes the settings through the host when they differ from the ones last written or
// read. The clock tick calls it, so a burst of changes is written at most once a
// second; a clean exit calls it for the last changes. A write that failed leaves them
// unwritten, so the next call tries again.
void SaveChangedSettings(AppContext& context, Host& host);
// Starts the context from the defaults, as RestoreSettings does, and writes them over
// the file at once.
void ResetSettings(AppContext& context, Host& host, std::span<const Rect> monitors, double scale = 1);

// The window has been moved to the position (screen pixels of its top left corner).
void OnWindowMoved(AppContext& context, Point position);

// Where a window of the frame's size at the scale, at `wanted`, is put so that the whole of it lies
// on a monitor: left where it is when each of its corners is on some monitor, else
// moved the least way onto the monitor it overlaps most (or, overlapping none, the
// nearest one). With no monitors known it stays where it is.
Point PlaceOnMonitors(Point wanted, std::span<const Rect> monitors, double scale = 1);
// Where a window of the frame's size at `oldScale`, at `place`, goes when the display
// scale becomes `scale`: its right edge, where it is anchored by default, stays, and
// the whole of it is pulled onto a monitor as PlaceOnMonitors does.
Point PlaceRescaled(Point place, double oldScale, double scale, std::span<const Rect> monitors);
