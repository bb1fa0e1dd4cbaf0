// The remembered settings of a Linux window, as its start and its host see them: the
// file read once at start, and replaced whenever the widget saves. Problems are said on
// stderr and never stop the widget.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "widget/settings.h"

// One settings file, read at start and replaced at each save. A file that is there but
// cannot be read, or that is read-only, is left as it is for the rest of the run: the
// widget never writes its defaults over settings it could not see, nor replaces a file
// its user made read-only.
class RememberedSettings {
public:
    explicit RememberedSettings(std::string path) : path(std::move(path)) {}

    // The settings the file holds, or nothing when there is no file (or it cannot be
    // read: then said in one line). A file with bad lines is used as far as it is good,
    // and named in one warning line.
    std::optional<WidgetSettings> Load();
    // Replaces the file with the text. False when the write failed (said the first
    // time), so that it is tried again; true when written, or when nothing is written
    // this run (no place for the file, or a file left alone).
    bool Save(std::string_view text);

private:
    void TellOnce(const std::string& line);

    const std::string path;  // empty: nowhere to keep them
    bool leftAlone = false;
    bool told = false;
};
