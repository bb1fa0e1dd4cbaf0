/*
 * Checks that LocalTimeFromTm keeps a date within 1901 to 2050, moves one outside to the nearer
 * end of that range, and leaves the time of day as it was.
 */
#include "widget/local_time.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The year comes in as long long and loses 1900 before the cast, since tm_year counts from 1900
// and tm_mon from 0: 67527 becomes 65627.
std::tm Tm(long long year, int month, int day) {
    std::tm local{};
    local.tm_year = static_cast<int>(year - 1900);
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 13;
    local.tm_min = 14;
    local.tm_sec = 15;
    return local;
}

}  // namespace

// A clock far outside the range is clamped before any 16-bit field takes it: year
// 67527 would wrap to 1991 (67527 - 65536) if narrowed first.
TEST(LocalTimeFromTm, ClampsTheDateBeforeNarrowing) {
    // 65536 + 1901 would narrow to 1901, a valid year, so a clamp applied after narrowing would
    // miss it.
    struct Case {
        long long year;
        int month, day;
        LocalTime expected;
    } cases[] = {
        {2026, 12, 18, {2026, 12, 18, 13, 14, 15}},
        {1901, 1, 1, {1901, 1, 1, 13, 14, 15}},
        {2050, 12, 31, {2050, 12, 31, 13, 14, 15}},
        {67527, 8, 3, {2050, 12, 31, 13, 14, 15}},
        {65536 + 1901, 1, 1, {2050, 12, 31, 13, 14, 15}},
        {2051, 1, 1, {2050, 12, 31, 13, 14, 15}},
        {1900, 12, 31, {1901, 1, 1, 13, 14, 15}},
        {-5000, 6, 1, {1901, 1, 1, 13, 14, 15}},
    };
    for (const Case& c : cases) {
        const LocalTime t = LocalTimeFromTm(Tm(c.year, c.month, c.day));
        EXPECT_EQ((std::array{t.year, t.month, t.day, t.hour, t.minute, t.second}),
                  (std::array{c.expected.year, c.expected.month, c.expected.day, c.expected.hour, c.expected.minute,
                              c.expected.second}))
            << c.year;
    }
}
