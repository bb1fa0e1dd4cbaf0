// The settings file on Linux: where it lives, reading it, and replacing it whole. The
// widget model decides what goes into it and when.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// $XDG_CONFIG_HOME/veshtar/settings.ini, or ~/.config/veshtar/settings.ini when that is
// unset or not absolute; empty when neither that nor $HOME gives a place.
std::string SettingsPath();

struct SettingsFileRead {
    bool found = false;  // false: no file (or none that can be opened); the text is empty
    std::string text;    // at most MaxSettingsBytes + 1 bytes, so a larger file shows as one
    int error = 0;       // errno of a failure other than a missing file
};
SettingsFileRead ReadSettingsFile(const std::string& path);

// True when a file is at the path that is not to be written: one without any write
// permission (which root would otherwise override), or one this user may not write.
bool IsReadOnlyFile(const std::string& path);

// Makes the file's folder if missing and replaces the file whole through AtomicFile,
// so that a crash leaves the old file or the new one, never a part. Returns 0, or the
// errno of the step that failed (the old file is then untouched and no temporary file
// is left).
int WriteSettingsFile(const std::string& path, std::string_view text);
