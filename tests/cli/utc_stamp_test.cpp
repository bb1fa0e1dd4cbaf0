#include <gtest/gtest.h>

#include "cli/utc_stamp.h"

TEST(UtcStamp, WritesTheUtcDateAndTimeOfASecondCount) {
    struct Case { int64_t seconds; std::string_view stamp; };
    for (Case c : {Case{0, "19700101T000000Z"}, Case{1700000000, "20231114T221320Z"},
                   Case{951868799, "20000229T235959Z"}, Case{4107542400, "21000301T000000Z"},
                   Case{LastStampSecond, "99991231T235959Z"}}) {
        EXPECT_EQ(UtcStamp(c.seconds), c.stamp) << c.seconds;
    }
}

TEST(ParseEpochSeconds, TakesPlainDecimalSecondsOnly) {
    EXPECT_EQ(ParseEpochSeconds("0"), 0);
    EXPECT_EQ(ParseEpochSeconds("1700000000"), 1700000000);
    EXPECT_EQ(ParseEpochSeconds("253402300799"), LastStampSecond);
    for (std::string_view text : {"", "-1", "+1", " 1", "1 ", "1e9", "0x10", "1.5", "253402300800",
                                  "99999999999999999999", "１"}) {
        EXPECT_FALSE(ParseEpochSeconds(text)) << text;
    }
}
