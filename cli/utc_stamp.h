// The time stamp of an iCalendar file: now, or SOURCE_DATE_EPOCH's time when that is
// set, so that the same arguments reproduce a file byte for byte.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The latest second a stamp can show: 9999-12-31 23:59:59 UTC.
inline constexpr int64_t LastStampSecond = 253402300799;

// A count of seconds since 1970-01-01 00:00:00 UTC in decimal digits, 0 to
// LastStampSecond; nothing else (no sign, no spaces).
std::optional<int64_t> ParseEpochSeconds(std::string_view text);

// seconds (0 to LastStampSecond) as a UTC date-time: "20170211T083000Z".
std::string UtcStamp(int64_t seconds);
