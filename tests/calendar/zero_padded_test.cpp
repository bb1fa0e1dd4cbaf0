#include <gtest/gtest.h>

#include "calendar/zero_padded.h"

namespace {

TEST(ZeroPadded, WritesAtLeastTheDigitsAskedFor) {
    struct Case {
        unsigned value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {7, 2, "07"}, {0, 1, "0"}, {0, 4, "0000"}, {59, 2, "59"}, {123, 2, "123"}, {2050, 4, "2050"},
        {65535, 4, "65535"}, {4294967295u, 1, "4294967295"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZeroPadded<std::string>(c.value, c.digits), c.text) << c.value << " in " << c.digits;
    }
    EXPECT_EQ(ZeroPadded(9, 2), u"09");  // the widget's texts, in UTF-16
}

TEST(ZeroPadded, IsoDate) {
    EXPECT_EQ(IsoDateText(SolarDate{1901, 1, 1}), "1901-01-01");
    EXPECT_EQ(IsoDateText(SolarDate{2050, 12, 31}), "2050-12-31");
}

}  // namespace
