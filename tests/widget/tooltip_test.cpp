#include <gtest/gtest.h>

#include "widget/timers.h"
#include "tests/widget/widget_fixture.h"
#include "calendar/day_facts.h"
#include "rules/verdict.h"
#include "widget/input/input.h"
#include "widget/month_layout.h"
#include "widget/palette.h"

namespace {

class TooltipTest : public WidgetTest {
protected:
    // The middle of the day's cell in the displayed month.
    Point OnDay(uint16_t day) const {
        const Rect cell = CellRectOf(DisplayedMonthGrid(context), day);
        return Point{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }
    void Rest(Point point) {
        OnMouseMove(context, host, point);
        ASSERT_TRUE(host.tooltipTimerRunning);
        OnTimer(context, host, TooltipTimerId);
    }
    bool TooltipShown() const { return !Render().Fills().empty(); }
};

TEST_F(TooltipTest, ShowsAfterTheDelayAndGoesWhenThePointerLeavesTheCell) {
    OnMouseMove(context, host, OnDay(5));
    EXPECT_TRUE(host.tooltipTimerRunning);
    EXPECT_FALSE(TooltipShown());  // not before the timer

    OnTimer(context, host, TooltipTimerId);
    EXPECT_FALSE(host.tooltipTimerRunning);  // one-shot
    EXPECT_EQ(context.linkTicks, 0);          // no tick of the link line
    EXPECT_TRUE(TooltipShown());
    EXPECT_TRUE(Render().FindText(u"2018年03月05日 星期一"));

    host.ClearRecords();
    OnMouseMove(context, host, Point{OnDay(5).x + 5, OnDay(5).y + 5});  // within the cell
    EXPECT_TRUE(TooltipShown());
    EXPECT_EQ(host.frameRequests, 0);

    OnMouseMove(context, host, OnDay(6));  // the next cell: hidden, and its own wait starts
    EXPECT_FALSE(TooltipShown());
    EXPECT_TRUE(host.tooltipTimerRunning);
    OnMouseMove(context, host, OnTopGlass);  // off the grid: the wait ends too
    EXPECT_FALSE(host.tooltipTimerRunning);
    OnTimer(context, host, TooltipTimerId);  // a tick already under way shows nothing
    EXPECT_FALSE(TooltipShown());
}

TEST_F(TooltipTest, ClicksWheelAndLeavingPutItAway) {
    Rest(OnDay(5));
    OnButtonDown(context, host, OnDay(5));
    EXPECT_FALSE(TooltipShown());
    OnMouseMove(context, host, OnDay(5));  // still the same cell: it stays away
    EXPECT_FALSE(host.tooltipTimerRunning);

    const Point point = OnDay(12);
    Rest(point);
    OnMouseWheel(context, host, point, 1, false);  // April's day under the pointer waits anew
    EXPECT_FALSE(TooltipShown());
    EXPECT_TRUE(host.tooltipTimerRunning);
    OnTimer(context, host, TooltipTimerId);
    // 16 April sits where 12 March did.
    EXPECT_EQ(context.tooltipDay, DayAt(MonthGridOf(2018, 4, WeekStart::Sunday), point));
    EXPECT_TRUE(Render().FindText(u"2018年04月16日 星期一"));

    EndDayHover(context, host);
    EXPECT_FALSE(TooltipShown());
    EXPECT_FALSE(host.tooltipTimerRunning);

    Rest(OnDay(12));
    context.mainPanelVisible = false;  // the grid is gone, and the tooltip with it
    EXPECT_FALSE(TooltipShown());
}

// The clock moving the grid to a new month at midnight takes the tooltip away: the cell
// under the pointer holds another day now, which waits for its own tooltip.
TEST_F(TooltipTest, GoesWhenMidnightChangesTheMonthUnderThePointer) {
    host.now = LocalTime{2026, 12, 31, 23, 59, 56};
    OnClockTick(context, host);
    const Point point = OnDay(6);
    Rest(point);
    ASSERT_TRUE(Render().FindText(u"2026年12月06日 星期日"));

    host.now = LocalTime{2027, 1, 1, 0, 0, 0};
    OnTimer(context, host, ClockTimerId);
    EXPECT_FALSE(TooltipShown());
    EXPECT_FALSE(host.tooltipTimerRunning);

    Rest(point);  // the pointer stirs within its cell: the day now there, 3 January
    EXPECT_TRUE(Render().FindText(u"2027年01月03日 星期日"));

    host.now = LocalTime{2027, 1, 2, 0, 0, 0};  // a new day of the same month keeps it
    OnTimer(context, host, ClockTimerId);
    EXPECT_TRUE(Render().FindText(u"2027年01月03日 星期日"));
}

TEST_F(TooltipTest, HoldsTheWholeEntryOfTheDay) {
    // 31 March 2018, lunar 二月十五: three hits, total 10, black.
    Rest(OnDay(31));
    const RecordingCanvas frame = Render();
    EXPECT_TRUE(frame.FindText(u"2018年03月31日 星期六"));
    EXPECT_TRUE(frame.FindText(u"农历戊戌狗年 二月十五 壬戌日"));
    const Verdict verdict = Evaluate(FactsOf(SolarDate{2018, 3, 31}));
    ASSERT_GT(verdict.count, 0);
    for (const RuleHit& hit : verdict.Hits()) {
        std::u16string line(u"●");
        line += hit.name.utf16();
        if (!hit.consequence.empty()) {
            line += u"--";
            line += hit.consequence.utf16();
        }
        EXPECT_TRUE(frame.FindText(line)) << Utf8(line);
    }
    EXPECT_EQ(verdict.total, 10);
    EXPECT_TRUE(frame.FindText(u"合计 10 "));
    // The swatch in the total's colour, black for 7 and more, drawn last.
    EXPECT_EQ(frame.Fills().back().colour, 0xFF000000u | SeverityColours[SeverityClass(verdict.total)]);
    EXPECT_EQ(SeverityClass(verdict.total), 7);

    // Without 十斋日 its hit leaves the tooltip too.
    context.tenFastDaysOn = false;
    EXPECT_FALSE(Render().FindText(u"●十斋日--诸罪结集定其轻重"));
}

TEST_F(TooltipTest, TermAndFestivalsAreNamed) {
    ShowDate(2018, 2, 16);  // 春节
    Rest(OnDay(16));
    EXPECT_TRUE(Render().FindText(u"春节"));
    ShowDate(2018, 4, 5);  // 清明
    EndDayHover(context, host);
    Rest(OnDay(5));
    EXPECT_TRUE(Render().FindText(u"清明"));
}

TEST_F(TooltipTest, StaysInsideTheWindowBesideItsCell) {
    // Months of four, five and six rows, every day, in weeks from Sunday and from Monday
    // (February 2015 has four rows from Sunday and five from Monday).
    const std::pair<uint16_t, uint16_t> months[] = {{2015, 2}, {2018, 3}, {2017, 12}, {2026, 2}};
    for (const WeekStart start : {WeekStart::Sunday, WeekStart::Monday}) {
        for (const auto& [year, month] : months) {
            context.weekStart = start;
            ShowDate(year, month, 1);
            for (uint16_t day = 1; day <= SolarMonthDays(year, month); ++day) {
                SCOPED_TRACE(testing::Message() << year << "-" << month << "-" << day << " from "
                                                << (start == WeekStart::Monday ? "Monday" : "Sunday"));
                EndDayHover(context, host);
                const Point cell = OnDay(day);
                Rest(cell);
                const std::vector<FillOp> fills = Render().Fills();
                ASSERT_FALSE(fills.empty());
                const Rect panel = fills.front().area;
                EXPECT_GE(panel.left, 0);
                EXPECT_GE(panel.top, 0);
                EXPECT_LE(panel.right, FrameWidth);
                EXPECT_LE(panel.bottom, FrameHeight);
                EXPECT_FALSE(PointInRect(panel, cell));  // next to the cell, not over it
            }
        }
    }
}

}  // namespace
