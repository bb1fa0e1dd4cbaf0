#include "platform/posix/deadlines.h"

#include <gtest/gtest.h>

// The clock ticks just after each whole second of the wall clock, so its reading never
// lags the second it shows, whatever the time of the previous tick.
TEST(ClockDeadline, LandsJustAfterTheNextWholeSecond) {
    for (long ns : {0L, 4'000'000L, 5'000'000L, 999'999'999L}) {
        timespec next = NextClockDeadline(timespec{100, ns});
        EXPECT_EQ(next.tv_sec, 101) << ns;
        EXPECT_EQ(next.tv_nsec, ClockTickLateNs) << ns;
    }
}

TEST(PollTimeout, RoundsUpSoTheWaitNeverEndsEarly) {
    struct Case {
        timespec now, deadline;
        int ms;
    } cases[] = {
        {{10, 0}, {10, 1}, 1},                      // a nanosecond away: wait a whole ms
        {{10, 999'000'000}, {11, 5'000'000}, 6},    // across the second
        {{10, 0}, {11, 0}, 1000},
        {{10, 5}, {10, 5}, 0},                      // due
        {{11, 0}, {10, 999'999'999}, 0},            // past
    };
    for (const Case& c : cases) EXPECT_EQ(PollTimeoutMs(c.now, c.deadline), c.ms) << c.now.tv_sec << "." << c.now.tv_nsec;
}

TEST(AddMilliseconds, CarriesIntoSeconds) {
    timespec t = AddMilliseconds(timespec{1, 950'000'000}, 100);
    EXPECT_EQ(t.tv_sec, 2);
    EXPECT_EQ(t.tv_nsec, 50'000'000);
}
