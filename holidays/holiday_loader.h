// The holiday lists a program runs with: the shipped files, each year replaced by a
// user's file of the same format in the user folder when that file is good. A bad
// user file gets one warning line, and its year keeps the shipped list (or stays
// without one).
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/holidays.h"
#include "holidays/holiday_file.h"

// $XDG_DATA_HOME/veshtar/holidays, or ~/.local/share/veshtar/holidays when that is
// unset or not absolute; %APPDATA%\Veshtar\holidays on Windows. Empty when the system
// gives no such place.
std::filesystem::path UserHolidayFolder();

struct LoadedHolidays {
    HolidayTable table;
    std::map<int, std::filesystem::path> userFiles;  // the years whose list comes from a user's file
    std::vector<Message> warnings;                   // one line per bad file: "<path>: <fault>; ..."
};

// The shipped lists and the good files YYYY.json of userFolder (which may be empty
// or missing); other names in the folder are not looked at.
LoadedHolidays LoadHolidays(const std::filesystem::path& userFolder);

// Reads the file at path, at most MaxHolidayFileBytes + 1 bytes of it, and checks it
// as the file of `year` (0: the year it names). A missing, unreadable or non-regular
// file is a fault too.
HolidayFileRead ReadHolidayFile(const std::filesystem::path& path, int year, std::string* bytes = nullptr);

// The year of a file name YYYY.json, else 0.
int YearOfFileName(std::string_view name);

// A path in UTF-8, for messages and for the file writer; and back.
std::string PathText(const std::filesystem::path& path);
std::filesystem::path PathFromText(std::string_view utf8);
