#include <gtest/gtest.h>

#include "widget/app_context.h"

namespace {
constexpr LocalTime Morning{2018, 3, 31, 10, 20, 30};
}  // namespace

TEST(ConstructAppContext, StartValues) {
    AppContext context;
    context.linkIndex = 5;
    context.mainPanelVisible = 0;
    ConstructAppContext(context, Morning, 1920);

    EXPECT_EQ(context.windowX, 1510);
    EXPECT_EQ(context.windowY, 30);
    EXPECT_EQ(context.displayYear, 2018);
    EXPECT_EQ(context.displayMonth, 3);
    EXPECT_EQ(context.displayDay, 31);
    EXPECT_EQ(context.clockHour, 10);
    EXPECT_EQ(context.clockMinute, 20);
    EXPECT_EQ(context.clockSecond, 30);
    EXPECT_EQ(context.linkIndex, 0);
    EXPECT_FALSE(context.linkHover);
    EXPECT_EQ(context.linkTicks, 0);
    EXPECT_EQ(context.repeatTicks, 0);
    EXPECT_EQ(context.tenFastDaysOn, 1);
    EXPECT_EQ(context.mainPanelVisible, 1);
    EXPECT_EQ(context.legendPanelVisible, 1);
    EXPECT_EQ(context.hitPanelVisible, 1);
    EXPECT_EQ(context.linkRect.left, 30);
    EXPECT_EQ(context.linkRect.top, 84);
    EXPECT_EQ(context.linkRect.right, 190);
    EXPECT_EQ(context.linkRect.bottom, 100);
    EXPECT_EQ(context.closeButton.hit, (Rect{188, 10, 208, 27}));  // the skin is laid out
}

// On a screen narrower than 410 pixels the window would start left of the screen
// (x = -110 on 300 pixels): it keeps to the left edge instead.
TEST(ConstructAppContext, WindowSitsEightyPixelsInsideTheScreenEdgeButStaysOnTheScreen) {
    const struct {
        int32_t width, x;
    } cases[] = {{1920, 1510}, {1024, 614}, {411, 1}, {410, 0}, {330, 0}, {300, 0}, {0, 0}};
    for (const auto& c : cases) {
        AppContext context;
        ConstructAppContext(context, Morning, c.width);
        EXPECT_EQ(context.windowX, c.x) << c.width;
    }
}

TEST(ConstructAppContext, EightHttpsLinksInOrder) {
    AppContext context;
    ConstructAppContext(context, Morning, 1920);
    const std::u16string captions[] = {u"戒色吧",         u"圣贤教育改变命运", u"弟子规讲解",
                                       u"Pellam生意经",   u"如何治病祛病",     u"Veshtar",
                                       u"新世纪健康饮食", u"Corvan博士讲养生"};
    ASSERT_EQ(context.links.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(context.links[i].caption, captions[i]) << i;
        EXPECT_EQ(context.links[i].address.rfind(u"https://", 0), 0u) << i;
        // An address goes to the shell as it is: it must be plain ASCII.
        for (char16_t c : context.links[i].address) EXPECT_LT(c, 0x80) << i;
    }
}

// A clock outside the calendar's range shows the nearest day of the range.
TEST(ConstructAppContext, ClampsTheClockDateIntoTheRange) {
    struct Case {
        LocalTime now;
        uint16_t year, month, day;
    };
    const Case cases[] = {
        {{1899, 6, 15, 1, 2, 3}, 1901, 1, 1},
        {{1901, 1, 1, 0, 0, 0}, 1901, 1, 1},
        {{2050, 12, 31, 23, 59, 59}, 2050, 12, 31},
        {{2051, 1, 1, 0, 0, 0}, 2050, 12, 31},
        {{2107, 7, 7, 7, 7, 7}, 2050, 12, 31},
    };
    for (const Case& c : cases) {
        AppContext context;
        ConstructAppContext(context, c.now, 1920);
        EXPECT_EQ(context.displayYear, c.year) << c.now.year;
        EXPECT_EQ(context.displayMonth, c.month) << c.now.year;
        EXPECT_EQ(context.displayDay, c.day) << c.now.year;
        EXPECT_EQ(context.clockHour, c.now.hour);  // the clock itself shows the real time
    }
}

TEST(FreeAppContextLists, EmptiesTheLinkList) {
    AppContext context;
    ConstructAppContext(context, Morning, 1920);
    FreeAppContextLists(context);
    EXPECT_TRUE(context.links.empty());
}
