#include <gtest/gtest.h>

#include "widget/timers.h"
#include "tests/widget/widget_fixture.h"
#include "widget/input/input.h"

namespace {

class TimersTest : public WidgetTest {
protected:
    // Presses at the point and lets the auto-repeat timer tick.
    void Hold(Point point, int ticks) {
        OnButtonDown(context, host, point);
        for (int i = 0; i < ticks; ++i) OnTimer(context, host, RepeatTimerId);
    }
    void ClockTickAt(LocalTime now) {
        host.now = now;
        OnTimer(context, host, ClockTimerId);
    }
};

TEST_F(TimersTest, LinkLineMovesOnEveryFifthClockTick) {
    for (int i = 0; i < 4; ++i) OnTimer(context, host, ClockTimerId);
    EXPECT_EQ(context.linkIndex, 0);
    OnTimer(context, host, ClockTimerId);
    EXPECT_EQ(context.linkIndex, 1);
    EXPECT_EQ(context.linkTicks, 0);
    for (int i = 0; i < 35; ++i) OnTimer(context, host, ClockTimerId);
    EXPECT_EQ(context.linkIndex, 0);  // after the last entry comes the first
}

TEST_F(TimersTest, RepeatTicksCountForTheLinkLineToo) {
    // In one second of holding an arrow: one clock tick and ten repeat ticks.
    OnButtonDown(context, host, OnMonthNext);
    OnTimer(context, host, ClockTimerId);
    for (int i = 0; i < 10; ++i) OnTimer(context, host, RepeatTimerId);
    EXPECT_EQ(context.linkIndex, 2);
    EXPECT_EQ(context.linkTicks, 1);
}

TEST_F(TimersTest, UnknownTimerOnlyCounts) {
    OnTimer(context, host, 7);
    EXPECT_EQ(context.linkTicks, 1);
    EXPECT_EQ(host.frameRequests, 0);
}

TEST_F(TimersTest, ClockTickReadsTheTimeAndAsksForAFrame) {
    ClockTickAt(LocalTime{2018, 3, 31, 10, 20, 31});
    EXPECT_EQ(context.clockHour, 10);
    EXPECT_EQ(context.clockMinute, 20);
    EXPECT_EQ(context.clockSecond, 31);
    EXPECT_EQ(host.frameRequests, 1);
}

// The user looks at July 1950; the last tick read 31 March 2018 23:59:59.
TEST_F(TimersTest, DisplayedDateMovesOnTheFirstTickOfANewDate) {
    struct Case {
        const char* what;
        LocalTime now;
        uint16_t year, month, day;
    };
    const Case cases[] = {
        {"same day", {2018, 3, 31, 23, 59, 59}, 1950, 7, 4},
        {"midnight", {2018, 4, 1, 0, 0, 0}, 2018, 4, 1},
        {"tick skipped midnight", {2018, 4, 1, 0, 0, 1}, 2018, 4, 1},
        {"slept for two days", {2018, 4, 3, 7, 15, 0}, 2018, 4, 3},
        {"clock set back a day", {2018, 3, 30, 12, 0, 0}, 2018, 3, 30},
        {"clock beyond the range", {2051, 1, 1, 0, 0, 0}, 2050, 12, 31},
        {"clock before the range", {1900, 12, 31, 0, 0, 0}, 1901, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClockTickAt(LocalTime{2018, 3, 31, 23, 59, 59});
        ShowDate(1950, 7, 4);
        ClockTickAt(c.now);
        EXPECT_EQ(context.displayYear, c.year);
        EXPECT_EQ(context.displayMonth, c.month);
        EXPECT_EQ(context.displayDay, c.day);
    }
}

TEST_F(TimersTest, LaterTicksOfTheNewDayKeepTheUsersNavigation) {
    ClockTickAt(LocalTime{2018, 4, 1, 0, 0, 1});
    ShowDate(1950, 7, 4);
    ClockTickAt(LocalTime{2018, 4, 1, 0, 0, 2});
    EXPECT_EQ(context.displayYear, 1950);
}

TEST_F(TimersTest, MidnightFrameShowsTheNewDayAndTheNewClock) {
    ShowDate(1950, 7, 4);
    ClockTickAt(LocalTime{2018, 4, 1, 0, 0, 0});
    const RecordingCanvas frame = Render();
    EXPECT_TRUE(frame.FindText(u"2018年04月01日 "));
    EXPECT_TRUE(frame.FindText(u"00:00:00"));
}

TEST_F(TimersTest, HoldingYearBackFrom1950ForTwentyTicksShows1934) {
    ShowDate(1950, 5, 31);
    Hold(OnYearPrev, 20);
    EXPECT_EQ(context.displayYear, 1934);
    OnButtonUp(context, host, OnYearPrev);
    EXPECT_EQ(context.displayYear, 1934);  // the release adds no step
    EXPECT_EQ(context.displayMonth, 5);
    EXPECT_EQ(context.displayDay, 31);
    EXPECT_FALSE(host.repeatTimerRunning);
}

TEST_F(TimersTest, QuickClickStepsOnceOnRelease) {
    Hold(OnMonthNext, 4);
    EXPECT_EQ(context.displayMonth, 3);
    OnButtonUp(context, host, OnMonthNext);
    EXPECT_EQ(context.displayMonth, 4);
}

TEST_F(TimersTest, HoldingForOneSecondStepsSixTimes) {
    ShowDate(2018, 1, 15);
    Hold(OnMonthNext, 10);
    OnButtonUp(context, host, OnMonthNext);
    EXPECT_EQ(context.displayMonth, 7);
}

TEST_F(TimersTest, EachRepeatStepAsksForAFrameOfTheNewMonth) {
    Hold(OnMonthPrev, 4);
    host.ClearRecords();
    EXPECT_EQ(DamageOf([&] { OnTimer(context, host, RepeatTimerId); }), WholeFrame);  // another grid
    EXPECT_GE(host.frameRequests, 1);  // this tick also turns the link line, which asks too
}

TEST_F(TimersTest, RepeatStopsAtTheEndsOfTheRange) {
    struct Case {
        Point arrow;
        uint16_t fromYear, fromMonth;
        int ticks;
        uint16_t year, month;
    };
    const Case cases[] = {
        {OnMonthNext, 2049, 12, 5, 2050, 1},
        {OnMonthNext, 2049, 12, 100, 2050, 12},
        {OnMonthPrev, 1902, 2, 100, 1901, 1},
        {OnYearNext, 2040, 6, 100, 2050, 6},
        {OnYearPrev, 1910, 6, 100, 1901, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromYear << "-" << c.fromMonth << " ticks " << c.ticks);
        ShowDate(c.fromYear, c.fromMonth, 10);
        Hold(c.arrow, c.ticks);
        OnButtonUp(context, host, c.arrow);
        EXPECT_EQ(context.displayYear, c.year);
        EXPECT_EQ(context.displayMonth, c.month);
        OnMouseMove(context, host, Outside);
    }
}

TEST_F(TimersTest, RepeatTickWithNoArrowPressedDoesNothing) {
    for (int i = 0; i < 10; ++i) OnTimer(context, host, RepeatTimerId);
    EXPECT_EQ(context.displayYear, 2018);
    EXPECT_EQ(context.displayMonth, 3);
    EXPECT_EQ(host.frameRequests, 2);  // the link line's two turns alone
}

}  // namespace
