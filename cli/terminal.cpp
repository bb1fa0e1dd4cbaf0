#include "cli/terminal.h"

#include "calendar/zero_padded.h"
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
    const std::string showing = IsoDateText(shown);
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

void PrepareStandardOutput() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
}
