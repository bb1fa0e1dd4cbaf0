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

#include "ui/geometry.h"

struct AppContext;
class Host;

struct WidgetSettings {
    std::optional<int32_t> windowX;  // none: the start place of a widget without settings
    std::optional<int32_t> windowY;
    bool mainPanelVisible = true;
    bool legendPanelVisible = true;
    bool hitPanelVisible = true;
    bool tenFastDaysOn = true;
    bool operator==(const WidgetSettings&) const = default;
};

// A settings file is read only up to this size; a larger one is not a settings file
// the widget wrote, and reading it whole could stall the start.
inline constexpr size_t MaxSettingsBytes = 64 * 1024;

struct SettingsRead {
    WidgetSettings settings;  // each bad or missing value at its default
    int firstBadLine = 0;     // 1-based; 0 when every line was good
    std::string problem;      // what is wrong with that line (or the file), empty when nothing is
};

// Reads the text of a settings file: comments (# or ;) and blank lines are skipped, the
// keys of the [widget] section are taken, and every other line is a bad line whose
// value, if any, stays at its default. Text longer than MaxSettingsBytes is not read.
SettingsRead ParseSettings(std::string_view text);
// The file's text for the settings; ParseSettings gives them back.
std::string SettingsText(const WidgetSettings& settings);
// The one warning line for a file with problems ("PATH:LINE: problem; ..."), or empty.
std::string SettingsWarning(std::string_view path, const SettingsRead& read);

// What the context would save now: its window place, panels and check box.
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
// second; a clean exit calls it for the last changes.
void SaveChangedSettings(AppContext& context, Host& host);

// The window has been moved to the position (screen pixels of its top left corner).
void OnWindowMoved(AppContext& context, Point position);

// Where a window of the frame's size at the scale, at `wanted`, is put so that the whole of it lies
// on a monitor: left where it is when each of its corners is on some monitor, else
// moved the least way onto the monitor it overlaps most (or, overlapping none, the
// nearest one). With no monitors known it stays where it is.
Point PlaceOnMonitors(Point wanted, std::span<const Rect> monitors, double scale = 1);
