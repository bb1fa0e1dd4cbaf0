#include "holidays/holiday_loader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "holidays/shipped_holidays.h"

namespace fs = std::filesystem;

int YearOfFileName(std::string_view name) {
    if (name.size() != 9 || name.substr(4) != ".json") return 0;
    int year = 0;
    for (char c : name.substr(0, 4)) {
        if (c < '0' || c > '9') return 0;
        year = year * 10 + (c - '0');
    }
    return year;
}

fs::path UserHolidayFolder() {
#ifdef _WIN32
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData && appData[0] != L'\0') return fs::path(appData) / L"Veshtar" / L"holidays";
#else
    // A relative XDG_DATA_HOME is invalid and is ignored, as XDG asks.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return fs::path(data) / "veshtar" / "holidays";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return fs::path(home) / ".local" / "share" / "veshtar" / "holidays";
#endif
    return {};
}

std::string PathText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path PathFromText(std::string_view utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

HolidayFileRead ReadHolidayFile(const fs::path& path, int year, std::string* bytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return {std::nullopt, Say("no such file")};
    // A FIFO or a device put there would stall the reader or never end.
    if (!fs::is_regular_file(status)) return {std::nullopt, Say("not a regular file")};
    std::ifstream in(path, std::ios::binary);
    std::string text(MaxHolidayFileBytes + 1, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    if (in.bad() || (!in && !in.eof())) return {std::nullopt, Say("cannot be read")};
    text.resize(size_t(in.gcount()));
    HolidayFileRead read = ReadHolidayYear(text, year);
    if (bytes) *bytes = std::move(text);
    return read;
}

LoadedHolidays LoadHolidays(const fs::path& userFolder) {
    LoadedHolidays loaded;
    for (const ShippedHolidayFile& file : ShippedHolidayFiles()) {
        HolidayFileRead read = ReadHolidayYear(file.text, file.year);
        if (read.year) {
            loaded.table.Put(std::move(*read.year));
        } else {
            loaded.warnings.push_back(Say("the shipped holidays of %s: ", {std::to_string(file.year)}) + read.fault);
        }
    }
    if (userFolder.empty()) return loaded;

    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(userFolder, error), end; !error && entry != end; entry.increment(error)) {
        if (YearOfFileName(PathText(entry->path().filename())) != 0) files.push_back(entry->path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const int year = YearOfFileName(PathText(path.filename()));
        HolidayFileRead read = year >= FirstYear && year <= LastYear
                                   ? ReadHolidayFile(path, year)
                                   : HolidayFileRead{std::nullopt, Say("the calendar runs from 1901 to 2050")};
        if (read.year) {
            loaded.table.Put(std::move(*read.year));
            loaded.userFiles[year] = path;
            continue;
        }
        const Message instead = loaded.table.Covers(year)
                                    ? Say("; the shipped holidays of %s are used", {std::to_string(year)})
                                    : Say("; the file is not used");
        loaded.warnings.push_back(Verbatim(PathText(path) + ": ") + read.fault + instead);
    }
    return loaded;
}
