#include "cli/terminal.h"

#include <cstdlib>
#include <ctime>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

SolarDate Today() {
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) return SolarDate{FirstYear, 1, 1};
    int year = local->tm_year + 1900;
    if (year < FirstYear) return SolarDate{FirstYear, 1, 1};
    if (year > LastYear) return SolarDate{LastYear, 12, 31};
    return SolarDate{static_cast<uint16_t>(year), static_cast<uint16_t>(local->tm_mon + 1),
                     static_cast<uint16_t>(local->tm_mday)};
}

bool ColourWanted(std::FILE* file) {
    const char* noColour = std::getenv("NO_COLOR");
    if (noColour != nullptr && noColour[0] != '\0') return false;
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
