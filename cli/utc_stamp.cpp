#include "cli/utc_stamp.h"

#include <cstdio>

#include "calendar/gregorian.h"

std::optional<int64_t> ParseEpochSeconds(std::string_view text) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > LastStampSecond) return std::nullopt;
    return value;
}

std::string UtcStamp(int64_t seconds) {
    constexpr int32_t EpochDayNumber = DayNumber(1970, 1, 1);
    const SolarDate date = SolarFromDayNumber(EpochDayNumber + static_cast<int32_t>(seconds / 86400));
    const int second = static_cast<int>(seconds % 86400);
    char text[32];
    std::snprintf(text, sizeof text, "%04u%02u%02uT%02d%02d%02dZ", unsigned{date.year}, unsigned{date.month},
                  unsigned{date.day}, second / 3600, second / 60 % 60, second % 60);
    return text;
}
