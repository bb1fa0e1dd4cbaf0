#include "cli/terminal.h"

#include "cli/output.h"
#include "platform/launch/translation.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>

#include "calendar/utf8.h"
#else
#include <unistd.h>
#endif

SolarDate Today() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    const long long year = local != nullptr ? local->tm_year + 1900LL : now < 0 ? 0 : 99999;
    if (year >= FirstYear && year <= LastYear) {
        return SolarDate{static_cast<uint16_t>(year), static_cast<uint16_t>(local->tm_mon + 1),
                         static_cast<uint16_t>(local->tm_mday)};
    }
    const SolarDate shown = year < FirstYear ? SolarDate{FirstYear, 1, 1} : SolarDate{LastYear, 12, 31};
    // The range's nearest end, said on stderr so that the page itself stays as asked.
    char clock[32] = "";
    if (local != nullptr) std::snprintf(clock, sizeof clock, "%04lld-%02d-%02d", year, local->tm_mon + 1, local->tm_mday);
    char showing[16];
    std::snprintf(showing, sizeof showing, "%04d-%02d-%02d", shown.year, shown.month, shown.day);
    ReportLine(local != nullptr
                   ? Format(Translated("the clock's date %s is outside 1901-01-01 to 2050-12-31; showing %s"), {clock, showing})
                   : Format(Translated("the clock's date is outside 1901-01-01 to 2050-12-31; showing %s"), {showing}));
    return shown;
}

bool ColourWanted(std::FILE* file) {
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour != nullptr && noColour[0] != '\0') return false;
    // A dumb terminal shows escape sequences as text.
    const char* terminal = std::getenv("TERM");
    if (terminal != nullptr && std::string_view(terminal) == "dumb") return false;
#ifdef _WIN32
    return _isatty(_fileno(file)) != 0;
#else
    return isatty(fileno(file)) != 0;
#endif
}

std::optional<size_t> WriteConsoleText(std::FILE* file, std::string_view utf8) {
#ifdef _WIN32
    HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode)) return std::nullopt;
    // Up to the last whole sequence: a lead byte whose continuation bytes are all here.
    size_t end = utf8.size();
    for (size_t back = 1; back <= 3 && back <= utf8.size(); ++back) {
        unsigned char c = static_cast<unsigned char>(utf8[utf8.size() - back]);
        if ((c & 0xC0) == 0x80) continue;
        size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (length > back) end = utf8.size() - back;
        break;
    }
    std::fflush(file);
    if (end == 0) return 0;
    const std::wstring wide = Utf16FromUtf8<wchar_t>(utf8.substr(0, end));
    DWORD written = 0;
    WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return end;
#else
    (void)file;
    (void)utf8;
    return std::nullopt;
#endif
}

void PrepareStandardOutput() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
}
