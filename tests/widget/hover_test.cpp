#include <gtest/gtest.h>

#include "tests/widget/widget_fixture.h"
#include "ui/input/input.h"

namespace {

using HoverTest = WidgetTest;

TEST_F(HoverTest, CloseButtonLightsUpAndGoesOut) {
    OnMouseMove(context, OnClose);
    EXPECT_EQ(context.closeButton.state, 1);
    ASSERT_EQ(host.invalidated.size(), 1u);
    EXPECT_EQ(host.invalidated[0], context.closeButton.hit);

    host.ClearRecords();
    OnMouseMove(context, Point{OnClose.x + 5, OnClose.y + 3});
    EXPECT_TRUE(host.invalidated.empty());  // moving within it repaints nothing

    OnMouseMove(context, OnTopGlass);
    EXPECT_EQ(context.closeButton.state, 0);
    ASSERT_EQ(host.invalidated.size(), 1u);
    EXPECT_EQ(host.invalidated[0], context.closeButton.hit);
}

TEST_F(HoverTest, EveryButtonFollowsThePointer) {
    const std::pair<Point, const SkinElement*> buttons[] = {
        {OnClose, &context.closeButton},           {OnMainToggle, &context.mainPanelToggle},
        {OnLegendToggle, &context.legendPanelToggle}, {OnToday, &context.todayButton},
        {OnYearPrev, &context.yearPrevButton},     {OnYearNext, &context.yearNextButton},
        {OnMonthPrev, &context.monthPrevButton},   {OnMonthNext, &context.monthNextButton},
        {OnHitToggle, &context.hitPanelToggle},    {OnCheckBox, &context.tenFastDaysCheck},
        {OnLinkPrev, &context.linkPrevButton},     {OnLinkNext, &context.linkNextButton},
    };
    for (const auto& [point, button] : buttons) {
        OnMouseMove(context, point);
        for (const auto& [other, element] : buttons)
            EXPECT_EQ(element->state, element == button ? 1 : 0) << point.x << "," << point.y;
    }
}

TEST_F(HoverTest, LeavingTheWindowPutsEveryFrameAndTheCaptionBack) {
    // A hovered button, a held arrow and the red caption: a leave that reports no point
    // must clear them all, each with a repaint of its own rectangle.
    OnMouseMove(context, OnClose);
    context.monthNextButton.state = 2;
    context.linkHover = 1;
    host.ClearRecords();
    OnPointerLeave(context);
    EXPECT_EQ(context.closeButton.state, 0);
    EXPECT_EQ(context.monthNextButton.state, 0);
    EXPECT_EQ(context.linkHover, 0);
    ASSERT_EQ(host.invalidated.size(), 3u);
    EXPECT_EQ(host.invalidated[0], context.closeButton.hit);
    EXPECT_EQ(host.invalidated[1], context.monthNextButton.hit);
    EXPECT_EQ(host.invalidated[2], context.linkRect);
    EXPECT_EQ(Render().FindText(u"戒色吧")->colour, 0xFFFFFFFFu);

    host.ClearRecords();
    OnPointerLeave(context);  // nothing lit: nothing to repaint
    EXPECT_TRUE(host.invalidated.empty());
}

TEST_F(HoverTest, HandAndRedCaptionOverTheLinkLine) {
    OnMouseMove(context, OnLinkLine);
    EXPECT_EQ(context.linkHover, 1);
    EXPECT_EQ(host.handCursors, 1);
    ASSERT_EQ(host.invalidated.size(), 1u);
    EXPECT_EQ(host.invalidated[0], context.linkRect);
    EXPECT_EQ(Render().FindText(u"戒色吧")->colour, 0xFFFF0000u);

    // The hand is set on every move over the line, the repaint only on entering.
    OnMouseMove(context, Point{189, 99});
    EXPECT_EQ(host.handCursors, 2);
    EXPECT_EQ(host.invalidated.size(), 1u);

    // One pixel right of the line lies linkNextButton, with the arrow cursor.
    host.ClearRecords();
    OnMouseMove(context, Point{190, 90});
    EXPECT_EQ(context.linkHover, 0);
    EXPECT_EQ(host.handCursors, 0);
    EXPECT_EQ(context.linkNextButton.state, 1);
    EXPECT_EQ(Render().FindText(u"戒色吧")->colour, 0xFFFFFFFFu);
}

TEST_F(HoverTest, PressSlideOffAndBackDoesNotClick) {
    ShowDate(2018, 3, 31);
    OnButtonDown(context, OnMonthPrev);
    EXPECT_EQ(context.monthPrevButton.state, 2);
    OnMouseMove(context, Point{OnMonthPrev.x + 3, OnMonthPrev.y});  // still on it
    EXPECT_EQ(context.monthPrevButton.state, 2);
    OnMouseMove(context, OnEmptyMainGlass);
    EXPECT_EQ(context.monthPrevButton.state, 0);
    OnMouseMove(context, OnMonthPrev);
    EXPECT_EQ(context.monthPrevButton.state, 1);
    OnButtonUp(context, OnMonthPrev);
    EXPECT_EQ(context.displayMonth, 3);
    EXPECT_EQ(context.monthPrevButton.state, 1);
}

// A captured pointer can report points left of or above the window; they lie outside
// every rectangle, not wrapped round onto the far edge.
TEST_F(HoverTest, NegativePointsLieOutsideEveryRectangle) {
    OnMouseMove(context, OnYearPrev);
    OnMouseMove(context, OnLinkLine);
    for (Point point : {Point{-5, 120}, Point{25, -3}, Point{-65536 + 25, 120}, Point{-1, -1}}) {
        OnMouseMove(context, point);
        EXPECT_EQ(context.yearPrevButton.state, 0);
        EXPECT_EQ(context.linkHover, 0);
    }
}

TEST_F(HoverTest, PressElementMarksOnceAndClearsElsewhere) {
    SkinElement& today = context.todayButton;
    EXPECT_EQ(PressElement(context, today, OnToday), 1);
    EXPECT_EQ(today.state, 2);
    EXPECT_EQ(PressElement(context, today, OnToday), 0);  // already pressed
    host.ClearRecords();
    EXPECT_EQ(PressElement(context, today, OnTopGlass), 0);
    EXPECT_EQ(today.state, 0);
    ASSERT_EQ(host.invalidated.size(), 1u);
    EXPECT_EQ(PressElement(context, today, OnTopGlass), 0);
    EXPECT_EQ(host.invalidated.size(), 1u);  // nothing left to clear
}

// The grid spans x 10 to 206 and as many 30-pixel rows from gridTop as the month needs.
TEST_F(HoverTest, DayHitTestAtTheGridsEdges) {
    struct Case {
        uint16_t year, month;
        Point point;
        int day;  // 0: nothing selected
    };
    const Case cases[] = {
        {2018, 8, {10 + 2 * 28, 175}, 0},    // 1 August 2018 is a Wednesday: column 2 is empty
        {2018, 8, {10 + 3 * 28, 175}, 1},    // column 3 holds day 1
        {2017, 12, {10, 160}, 0},            // six rows from 160; row 0, column 0 is empty
        {2017, 12, {10, 339}, 31},           // the last row ends at 340
        {2017, 12, {10, 340}, 0},
        {2017, 12, {205, 165}, 2},           // the last column ends at 206
        {2017, 12, {206, 165}, 0},
        {2017, 12, {9, 339}, 0},
        {2017, 12, {10, 159}, 0},
        {2018, 3, {184, 319}, 31},           // five rows: 170 to 320
        {2018, 3, {184, 320}, 0},
        {2018, 3, {10, 169}, 0},
        {2015, 2, {10, 170}, 1},             // four rows of February 2015: 170 to 290
        {2015, 2, {205, 289}, 28},
        {2015, 2, {100, 290}, 0},
        {2018, 2, {10 + 3 * 28, 295}, 28},   // 28 February 2018, a Wednesday in row 4
        {2018, 2, {10 + 4 * 28, 295}, 0},    // the empty cell after it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " at " << c.point.x << "," << c.point.y);
        ShowDate(c.year, c.month, 15);
        Render();  // the grid sets gridTop as it draws
        host.ClearRecords();
        SelectDayAt(context, c.point);
        EXPECT_EQ(context.displayDay, c.day ? c.day : 15);
        EXPECT_EQ(host.renders, c.day ? 1 : 0);
    }
}

}  // namespace
