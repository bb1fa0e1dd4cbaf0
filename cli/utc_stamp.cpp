#include "cli/utc_stamp.h"

#include <iterator>

#include "calendar/gregorian.h"
#include "calendar/zero_padded.h"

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
    const unsigned fields[] = {date.year, date.month, date.day, unsigned(second / 3600), unsigned(second / 60 % 60),
                               unsigned(second % 60)};
    std::string text;
    for (size_t i = 0; i < std::size(fields); ++i) {
        if (i == 3) text += 'T';
        PutZeroPadded(std::back_inserter(text), fields[i], i == 0 ? 4 : 2);
    }
    return text + 'Z';
}
