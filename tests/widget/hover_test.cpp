#include <gtest/gtest.h>

#include "tests/widget/widget_fixture.h"
#include "widget/input/input.h"

namespace {

using HoverTest = WidgetTest;

TEST_F(HoverTest, CloseButtonLightsUpAndGoesOut) {
    EXPECT_EQ(DamageOf([&] { OnMouseMove(context, host, OnClose); }), context.closeButton.hit);
    EXPECT_EQ(context.closeButton.state, ButtonState::hover);
    EXPECT_EQ(host.frameRequests, 1);

    host.ClearRecords();
    OnMouseMove(context, host, Point{OnClose.x + 5, OnClose.y + 3});
    EXPECT_EQ(host.frameRequests, 0);  // moving within it asks for no frame

    EXPECT_EQ(DamageOf([&] { OnMouseMove(context, host, OnTopGlass); }), context.closeButton.hit);
    EXPECT_EQ(context.closeButton.state, ButtonState::normal);
    EXPECT_EQ(host.frameRequests, 1);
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
        OnMouseMove(context, host, point);
        for (const auto& [other, element] : buttons)
            EXPECT_EQ(element->state, element == button ? ButtonState::hover : ButtonState::normal) << point.x << "," << point.y;
    }
}

TEST_F(HoverTest, LeavingTheWindowPutsEveryFrameAndTheCaptionBack) {
    // A hovered button, a held arrow and the red caption: a leave that reports no point
    // must clear them all, each redrawn where it lies.
    OnMouseMove(context, host, OnClose);
    context.monthNextButton.state = ButtonState::pressed;
    context.linkHover = true;
    host.ClearRecords();
    const Rect damage = DamageOf([&] { OnPointerLeave(context, host); });
    EXPECT_EQ(context.closeButton.state, ButtonState::normal);
    EXPECT_EQ(context.monthNextButton.state, ButtonState::normal);
    EXPECT_FALSE(context.linkHover);
    EXPECT_GT(host.frameRequests, 0);
    EXPECT_TRUE(Holds(damage, context.closeButton.hit));
    EXPECT_TRUE(Holds(damage, context.monthNextButton.hit));
    EXPECT_EQ(Render().FindText(u"戒色吧")->colour, 0xFFFFFFFFu);

    host.ClearRecords();
    OnPointerLeave(context, host);  // nothing lit: no frame
    EXPECT_EQ(host.frameRequests, 0);
}

TEST_F(HoverTest, HandAndRedCaptionOverTheLinkLine) {
    const Rect damage = DamageOf([&] { OnMouseMove(context, host, OnLinkLine); });
    EXPECT_TRUE(context.linkHover);
    EXPECT_EQ(host.handCursors, 1);
    EXPECT_EQ(host.frameRequests, 1);
    // The caption alone, its glyphs reaching a pixel above the line's rectangle.
    const Rect& line = context.linkRect;
    EXPECT_FALSE(IsEmpty(damage));
    EXPECT_TRUE(Holds(Rect{line.left, line.top - 1, line.right, line.bottom}, damage));
    EXPECT_EQ(Render().FindText(u"戒色吧")->colour, 0xFFFF0000u);

    // The hand is set on every move over the line, the frame asked for only on entering.
    OnMouseMove(context, host, Point{189, 99});
    EXPECT_EQ(host.handCursors, 2);
    EXPECT_EQ(host.frameRequests, 1);

    // One pixel right of the line lies linkNextButton, with the arrow cursor.
    host.ClearRecords();
    OnMouseMove(context, host, Point{190, 90});
    EXPECT_FALSE(context.linkHover);
    EXPECT_EQ(host.handCursors, 0);
    EXPECT_EQ(context.linkNextButton.state, ButtonState::hover);
    EXPECT_EQ(Render().FindText(u"戒色吧")->colour, 0xFFFFFFFFu);
}

TEST_F(HoverTest, PressSlideOffAndBackDoesNotClick) {
    ShowDate(2018, 3, 31);
    OnButtonDown(context, host, OnMonthPrev);
    EXPECT_EQ(context.monthPrevButton.state, ButtonState::pressed);
    OnMouseMove(context, host, Point{OnMonthPrev.x + 3, OnMonthPrev.y});  // still on it
    EXPECT_EQ(context.monthPrevButton.state, ButtonState::pressed);
    OnMouseMove(context, host, OnEmptyMainGlass);
    EXPECT_EQ(context.monthPrevButton.state, ButtonState::normal);
    OnMouseMove(context, host, OnMonthPrev);
    EXPECT_EQ(context.monthPrevButton.state, ButtonState::hover);
    OnButtonUp(context, host, OnMonthPrev);
    EXPECT_EQ(context.displayMonth, 3);
    EXPECT_EQ(context.monthPrevButton.state, ButtonState::hover);
}

// A captured pointer can report points left of or above the window; they lie outside
// every rectangle, not wrapped round onto the far edge.
TEST_F(HoverTest, NegativePointsLieOutsideEveryRectangle) {
    OnMouseMove(context, host, OnYearPrev);
    OnMouseMove(context, host, OnLinkLine);
    for (Point point : {Point{-5, 120}, Point{25, -3}, Point{-65536 + 25, 120}, Point{-1, -1}}) {
        OnMouseMove(context, host, point);
        EXPECT_EQ(context.yearPrevButton.state, ButtonState::normal);
        EXPECT_FALSE(context.linkHover);
    }
}

TEST_F(HoverTest, PressElementMarksOnceAndClearsElsewhere) {
    SkinElement& today = context.todayButton;
    EXPECT_TRUE(PressElement(today, host, OnToday));
    EXPECT_EQ(today.state, ButtonState::pressed);
    EXPECT_FALSE(PressElement(today, host, OnToday));  // already pressed
    host.ClearRecords();
    EXPECT_FALSE(PressElement(today, host, OnTopGlass));
    EXPECT_EQ(today.state, ButtonState::normal);
    EXPECT_EQ(host.frameRequests, 1);
    EXPECT_FALSE(PressElement(today, host, OnTopGlass));
    EXPECT_EQ(host.frameRequests, 1);  // nothing left to clear
}

// The grid spans x 10 to 206 and as many 30-pixel rows from the grid's top as the month needs.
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
        host.ClearRecords();
        SelectDayAt(context, host, c.point);
        EXPECT_EQ(context.displayDay, c.day ? c.day : 15);
        EXPECT_EQ(host.frameRequests, c.day ? 1 : 0);
    }
}

}  // namespace
