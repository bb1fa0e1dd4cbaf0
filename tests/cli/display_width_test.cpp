#include <gtest/gtest.h>

#include "cli/display_width.h"

TEST(DisplayWidth, CountsChineseAndFullWidthFormsAsTwoColumns) {
    EXPECT_EQ(DisplayWidth(u"11"), 2);
    EXPECT_EQ(DisplayWidth(u"元宵节"), 6);
    EXPECT_EQ(DisplayWidth(u"[11]十五"), 8);
    EXPECT_EQ(DisplayWidth(u"切记！"), 6);
}
