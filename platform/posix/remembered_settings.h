// The remembered settings of a Linux window, as its start and its host see them: the
// file read once at start, and replaced whenever the widget saves. Problems are said on
// stderr and never stop the widget.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "app/settings.h"

// The settings the file at `path` holds, or nothing when there is no file (or it cannot
// be read: then said in one line). A file with bad lines is used as far as it is good,
// and named in one warning line.
std::optional<WidgetSettings> LoadRememberedSettings(const std::string& path);

// Replaces the settings file with each text saved; the first failure is said once.
class SettingsSaver {
public:
    explicit SettingsSaver(std::string path) : path(std::move(path)) {}
    void Save(std::string_view text);

private:
    const std::string path;  // empty: nowhere to keep them
    bool failureTold = false;
};
