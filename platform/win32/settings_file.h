// The settings file on Windows: where it lives, reading it, and replacing it whole. The
// widget model decides what goes into it and when.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "widget/geometry.h"

// %APPDATA%\Veshtar\settings.ini; empty when the system names no such folder.
std::wstring SettingsPath();
// The file's text as UTF-8 (a UTF-16 file with its byte order mark, as Notepad saves
// "Unicode", converted), at most MaxSettingsBytes + 1 bytes read so that a larger file
// shows as one; none when there is no file or it cannot be read.
std::optional<std::string> ReadSettingsFile(const std::wstring& path);
// True when a file is at the path that is not to be written over: one that cannot be
// opened for reading (its settings were never seen) or one with the read-only attribute.
bool IsSettingsFileToLeaveAlone(const std::wstring& path);
// Writes the text to a temporary file in the file's folder (made if missing), flushes
// it and moves it over the file, so that a crash leaves the old file or the new one,
// never a part. False when any step failed; the old file is then untouched.
bool WriteSettingsFile(const std::wstring& path, std::string_view text);

// Each monitor's rectangle on the virtual screen.
std::vector<Rect> MonitorRects();
