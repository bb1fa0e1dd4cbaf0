#include "platform/posix/local_clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

// The wall time's minutes since 1970-01-01 00:00 of the same wall clock.
int64_t MinutesOf(const LocalTime& t) {
    using namespace std::chrono;
    const int64_t days = sys_days{year{t.year} / t.month / t.day}.time_since_epoch().count();
    return (days * 24 + t.hour) * 60 + t.minute;
}

}  // namespace

// A change of zone between two readings shows in the second: the clock reads the zone
// anew, it does not keep the one it read first.
TEST(LocalClock, FollowsAChangeOfZone) {
    const char* before = std::getenv("TZ");
    const std::string kept = before ? before : "";
    setenv("TZ", "Etc/GMT+12", 1);
    const LocalTime west = ReadLocalClock();
    setenv("TZ", "Etc/GMT-14", 1);
    const LocalTime east = ReadLocalClock();
    if (before)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    // 26 hours apart, give or take the minute the two readings may straddle; the day
    // differs in any case.
    EXPECT_NE(west.day, east.day);
    EXPECT_NEAR(static_cast<double>(MinutesOf(east) - MinutesOf(west)), 26 * 60, 1)
        << west.day << " " << west.hour << ":" << west.minute << " / " << east.day << " " << east.hour << ":"
        << east.minute;
}
