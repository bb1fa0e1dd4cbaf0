#include <gtest/gtest.h>

#include "widget/timers.h"
#include "tests/widget/widget_fixture.h"
#include "widget/input/input.h"

namespace {

class ClicksTest : public WidgetTest {
protected:
    void Click(Point point) {
        OnButtonDown(context, host, point);
        OnButtonUp(context, host, point);
    }
    void Panels(int32_t main, int32_t legend, int32_t hit) {
        context.mainPanelVisible = main;
        context.legendPanelVisible = legend;
        context.hitPanelVisible = hit;
    }
    void ExpectPanels(int32_t main, int32_t legend, int32_t hit) {
        EXPECT_EQ(context.mainPanelVisible, main);
        EXPECT_EQ(context.legendPanelVisible, legend);
        EXPECT_EQ(context.hitPanelVisible, hit);
    }
};

TEST_F(ClicksTest, CloseButtonEndsTheProgramOnRelease) {
    OnButtonDown(context, host, OnClose);
    EXPECT_EQ(context.closeButton.state, ButtonState::pressed);
    try {
        OnButtonUp(context, host, OnClose);
        FAIL() << "the program went on";
    } catch (const ExitCalled& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    EXPECT_FALSE(host.captured);  // the pointer was let go first
}

TEST_F(ClicksTest, CloseButtonPressSlideOffReleaseDoesNothing) {
    OnButtonDown(context, host, OnClose);
    OnMouseMove(context, host, OnTopGlass);
    EXPECT_NO_THROW(OnButtonUp(context, host, OnTopGlass));
    EXPECT_EQ(context.closeButton.state, ButtonState::normal);
}

TEST_F(ClicksTest, PanelToggles) {
    struct Case {
        const char* what;
        int32_t main, legend, hit;
        Point toggle;
        int32_t mainAfter, legendAfter, hitAfter;
    };
    const Case cases[] = {
        {"hiding the main panel hides all", 1, 1, 1, OnMainToggle, 0, 0, 0},
        {"showing it shows only itself", 0, 0, 0, OnMainToggle, 1, 0, 0},
        {"legend off", 1, 1, 1, OnLegendToggle, 1, 0, 1},
        {"legend on", 1, 0, 1, OnLegendToggle, 1, 1, 1},
        {"hit list off", 1, 1, 1, OnHitToggle, 1, 1, 0},
        {"hit list on", 1, 1, 0, OnHitToggle, 1, 1, 1},
        {"legend needs the main panel", 0, 0, 0, OnLegendToggle, 0, 0, 0},
        {"hit list needs the main panel", 0, 0, 0, OnHitToggle, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Panels(c.main, c.legend, c.hit);
        host.ClearRecords();
        Click(c.toggle);
        ExpectPanels(c.mainAfter, c.legendAfter, c.hitAfter);
        // The toggle shows hover and asks for a frame, even when nothing changed.
        const SkinElement& toggle = c.toggle.y == OnMainToggle.y    ? context.mainPanelToggle
                                    : c.toggle.y == OnLegendToggle.y ? context.legendPanelToggle
                                                                     : context.hitPanelToggle;
        EXPECT_EQ(toggle.state, ButtonState::hover);
        EXPECT_GT(host.frameRequests, 0);
    }
}

TEST_F(ClicksTest, QuickArrowClicksAtTheEndsOfTheRange) {
    struct Case {
        Point arrow;
        uint16_t year, month;
        uint16_t yearAfter, monthAfter;
    };
    const Case cases[] = {
        {OnMonthNext, 2050, 12, 2050, 12}, {OnMonthNext, 2049, 12, 2050, 1},
        {OnMonthPrev, 1901, 1, 1901, 1},   {OnMonthPrev, 1902, 1, 1901, 12},
        {OnYearNext, 2050, 5, 2050, 5},    {OnYearNext, 2049, 5, 2050, 5},
        {OnYearPrev, 1901, 5, 1901, 5},    {OnYearPrev, 1902, 5, 1901, 5},
        {{157, 140}, 2018, 3, 2018, 4},    // the lower, undrawn half of monthNextButton
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " at " << c.arrow.x);
        ShowDate(c.year, c.month, 9);
        Click(c.arrow);
        EXPECT_EQ(context.displayYear, c.yearAfter);
        EXPECT_EQ(context.displayMonth, c.monthAfter);
        EXPECT_EQ(context.displayDay, 9);
    }
}

TEST_F(ClicksTest, ArrowPressStartsTheRepeatOnlyWithTheMainPanelShown) {
    OnButtonDown(context, host, OnYearNext);
    EXPECT_TRUE(host.repeatTimerRunning);
    EXPECT_EQ(context.repeatTicks, 0);
    OnButtonUp(context, host, OnYearNext);
    EXPECT_FALSE(host.repeatTimerRunning);
    EXPECT_EQ(context.displayYear, 2019);

    Panels(0, 0, 0);
    Click(OnYearNext);
    EXPECT_EQ(host.repeatTimerStarts, 1);
    EXPECT_EQ(context.displayYear, 2019);
}

TEST_F(ClicksTest, MonthBackFrom31MarchShows31FebruaryWithoutHighlight) {
    ShowDate(2018, 3, 31);
    Click(OnMonthPrev);
    EXPECT_EQ(context.displayMonth, 2);
    EXPECT_EQ(context.displayDay, 31);
    const RecordingCanvas frame = Render();
    for (const ImageOp& image : frame.Images()) EXPECT_NE(image.image, context.dayHighlight.image);
    EXPECT_TRUE(frame.FindText(u"2018年02月31日 "));
}

TEST_F(ClicksTest, TodayButtonShowsTheClocksDateWhileTheMainPanelIsShown) {
    ShowDate(1950, 7, 4);
    host.now = LocalTime{2024, 2, 29, 8, 0, 0};
    Panels(0, 0, 0);
    Click(OnToday);
    EXPECT_EQ(context.displayYear, 1950);

    Panels(1, 0, 0);
    Click(OnToday);
    EXPECT_EQ(context.displayYear, 2024);
    EXPECT_EQ(context.displayMonth, 2);
    EXPECT_EQ(context.displayDay, 29);
    EXPECT_EQ(context.todayButton.state, ButtonState::hover);

    host.now = LocalTime{2077, 1, 1, 0, 0, 0};  // a clock beyond the calendar's range
    Click(OnToday);
    EXPECT_EQ(context.displayYear, 2050);
    EXPECT_EQ(context.displayMonth, 12);
    EXPECT_EQ(context.displayDay, 31);
}

TEST_F(ClicksTest, CheckBoxWorksOnlyWhileTheLegendIsShown) {
    Click(OnCheckBox);
    EXPECT_EQ(context.tenFastDaysOn, 0);
    EXPECT_EQ(context.tenFastDaysCheck.state, ButtonState::hover);
    context.legendPanelVisible = 0;
    Click(OnCheckBox);
    EXPECT_EQ(context.tenFastDaysOn, 0);
    context.legendPanelVisible = 1;
    Click(OnCheckBox);
    EXPECT_EQ(context.tenFastDaysOn, 1);
}

TEST_F(ClicksTest, LinkArrowsStepTheLinkLineAndRestartItsTicks) {
    context.linkTicks = 3;
    Click(OnLinkPrev);
    EXPECT_EQ(context.linkIndex, 7);
    EXPECT_EQ(context.linkTicks, 0);
    Click(OnLinkNext);
    Click(OnLinkNext);
    EXPECT_EQ(context.linkIndex, 1);
    EXPECT_EQ(context.linkNextButton.state, ButtonState::hover);
    // The new entry stays for five full ticks.
    for (int i = 0; i < 4; ++i) OnTimer(context, host, ClockTimerId);
    EXPECT_EQ(context.linkIndex, 1);
}

TEST_F(ClicksTest, PressOnTheLinkLineOpensTheLinkShown) {
    for (int i = 0; i < 10; ++i) OnTimer(context, host, ClockTimerId);
    OnButtonDown(context, host, OnLinkLine);
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0], context.links[2].address);
    EXPECT_EQ(host.windowMoves, 0);
}

TEST_F(ClicksTest, WhereAPressMovesTheWindow) {
    struct Case {
        const char* what;
        Point point;
        bool moves;
    };
    const Case cases[] = {
        {"top glass", OnTopGlass, true},
        {"today panel text", {30, 40}, true},
        {"outside every glass", {300, 420}, true},
        {"main glass away from the grid", OnEmptyMainGlass, false},
        {"main glass under the top glass", {100, 110}, false},
        {"a button", OnClose, false},
        {"a day", {100, 200}, false},
        {"the link line", OnLinkLine, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnMouseMove(context, host, Outside);
        host.ClearRecords();
        OnButtonDown(context, host, c.point);
        EXPECT_EQ(host.windowMoves, c.moves ? 1 : 0);
        // A press that does not move the window holds the pointer until its release.
        EXPECT_EQ(host.captured, !c.moves);
        OnButtonUp(context, host, Outside);
        EXPECT_FALSE(host.captured);
        EXPECT_EQ(host.releases, 1);
    }
}

TEST_F(ClicksTest, PressOnADaySelectsItAndAsksForAFrame) {
    ShowDate(2018, 3, 1);
    Render();
    OnButtonDown(context, host, Point{10 + 6 * 28, 170 + 4 * 30});  // row 4, Saturday: the 31st
    EXPECT_EQ(context.displayDay, 31);
    EXPECT_EQ(host.frameRequests, 1);
}

// Every drawn day, clicked in its cell, is the day selected, and the header over its
// column names its weekday: in weeks from Sunday and from Monday.
TEST_F(ClicksTest, AClickOnEachColumnLandsOnItsDay) {
    struct Case {
        uint16_t year, month;
        WeekStart start;
        float firstX, lastX, lastY;  // where the 1st and the last day are drawn
    };
    const Case cases[] = {
        {2026, 2, WeekStart::Sunday, 16, 184, 260},   // Sunday the 1st: four rows
        {2026, 2, WeekStart::Monday, 184, 156, 290},  // the same month: five rows
        {2027, 10, WeekStart::Sunday, 156, 16, 310},  // Friday the 1st: six rows
        {2027, 10, WeekStart::Monday, 128, 184, 290}, // five rows
        {2018, 1, WeekStart::Monday, 16, 72, 290},    // Monday the 1st: column 0 from Monday
    };
    const char16_t* const weekdays[] = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month
                                        << (c.start == WeekStart::Monday ? " from Monday" : " from Sunday"));
        context.weekStart = c.start;
        ShowDate(c.year, c.month, 15);
        const RecordingCanvas frame = Render();
        const uint16_t lastDay = SolarMonthDays(c.year, c.month);
        for (uint16_t day = 1; day <= lastDay; ++day) {
            const std::u16string number = {char16_t(u'0' + day / 10), char16_t(u'0' + day % 10)};
            std::optional<DrawnText> drawn;
            for (const DrawnText& text : frame.Texts())
                if (text.text == number && text.y >= 160) drawn = text;
            ASSERT_TRUE(drawn) << day;
            if (day == 1) {
                EXPECT_EQ(drawn->x, c.firstX);
            }
            if (day == lastDay) {
                EXPECT_EQ(drawn->x, c.lastX);
                EXPECT_EQ(drawn->y, c.lastY);
            }
            std::optional<DrawnText> head;
            for (const DrawnText& text : frame.Texts())
                if (text.y == 139 && text.x == drawn->x) head = text;
            ASSERT_TRUE(head) << day;
            EXPECT_EQ(head->text, weekdays[WeekdayOf(c.year, c.month, day)]) << day;

            // The cell reaches 6 units left of the number and 22 right of it.
            for (const int dx : {-6, 21}) {
                ShowDate(c.year, c.month, day == 1 ? 2 : 1);
                Click(Point{static_cast<int32_t>(drawn->x) + dx, static_cast<int32_t>(drawn->y) + 15});
                EXPECT_EQ(context.displayDay, day) << dx;
            }
        }
    }
}

// A release outside the window, seen through the held pointer, ends the auto-repeat:
// the arrow steps no further, however long the timer would have run.
TEST_F(ClicksTest, ReleaseOutsideTheWindowEndsTheAutoRepeat) {
    ShowDate(1950, 6, 1);
    OnButtonDown(context, host, OnYearPrev);
    EXPECT_TRUE(host.captured);
    for (int i = 0; i < 6; ++i) OnTimer(context, host, RepeatTimerId);
    OnMouseMove(context, host, Point{-40, 120});
    OnButtonUp(context, host, Point{-40, 120});
    EXPECT_FALSE(host.repeatTimerRunning);
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(context.yearPrevButton.state, ButtonState::normal);
    EXPECT_EQ(context.displayYear, 1948);
}

TEST_F(ClicksTest, HeldArrowLeftWithoutMovesStopsOnReleaseAnywhere) {
    OnButtonDown(context, host, OnMonthNext);
    for (int i = 0; i < 7; ++i) OnTimer(context, host, RepeatTimerId);
    OnButtonUp(context, host, Point{400, 600});  // no move arrived on the way out
    EXPECT_FALSE(host.repeatTimerRunning);
    EXPECT_EQ(context.displayMonth, 6);
}

// After a click on another day, today keeps its ring in the grid and the highlight goes
// with the displayed day; 今天 takes the ring away again.
TEST_F(ClicksTest, TodayRingedAfterAClickOnAnotherDay) {
    // 31 March 2018 (the fake clock's) ends the grid's fifth row, its number at (184, 290).
    auto imagesOf = [&](SkinImageId image) {
        std::vector<ImageOp> found;
        for (const ImageOp& op : Render().Images())
            if (op.image == image) found.push_back(op);
        return found;
    };
    EXPECT_TRUE(imagesOf(SkinImageId::todayRing).empty());
    Click(Point{110, 200});  // the 7th
    ASSERT_EQ(context.displayDay, 7);
    const std::vector<ImageOp> rings = imagesOf(SkinImageId::todayRing);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].dst, (ImageRect{178, 288, 32, 32}));
    const std::vector<ImageOp> highlights = imagesOf(SkinImageId::dayHighlight);
    ASSERT_EQ(highlights.size(), 1u);
    EXPECT_EQ(highlights[0].dst.x, 100 - 6);
    Click(OnToday);
    EXPECT_TRUE(imagesOf(SkinImageId::todayRing).empty());
}

}  // namespace
