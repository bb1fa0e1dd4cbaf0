#include <gtest/gtest.h>

#include "tests/widget/widget_fixture.h"
#include "calendar/day_facts.h"
#include "rules/verdict.h"
#include "widget/frame_damage.h"
#include "widget/input/input.h"

namespace {

struct Date {
    uint16_t year, month, day;
    bool operator==(const Date&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Date& d) {
    return out << d.year << "-" << d.month << "-" << d.day;
}

constexpr Point OnGrid{100, 250};

class NavigationTest : public WidgetTest {
protected:
    Date Shown() const { return Date{context.displayYear, context.displayMonth, context.displayDay}; }
};

TEST_F(NavigationTest, WheelOverTheMainGlassStepsMonthOrYear) {
    struct Case {
        const char* what;
        Date from;
        int notches;
        bool shift;
        Point at;
        Date to;
    };
    const Case cases[] = {
        {"down: a month forward, the day kept as the arrows keep it", {2018, 3, 31}, 1, false, OnGrid, {2018, 4, 31}},
        {"up: a month back", {2018, 1, 15}, -1, false, OnGrid, {2017, 12, 15}},
        {"three notches at once", {2018, 11, 2}, 3, false, OnGrid, {2019, 2, 2}},
        {"Shift: a year", {2018, 3, 31}, -1, true, OnEmptyMainGlass, {2017, 3, 31}},
        {"January 1901 stays", {1901, 1, 1}, -1, false, OnGrid, {1901, 1, 1}},
        {"December 2050 stays", {2050, 12, 31}, 1, false, OnGrid, {2050, 12, 31}},
        {"2050 stays with Shift", {2050, 6, 1}, 1, true, OnGrid, {2050, 6, 1}},
        {"a wild spin ends at the range's end", {2018, 3, 5}, -1000000, false, OnGrid, {1901, 1, 5}},
        {"over the top glass: nothing", {2018, 3, 31}, 1, false, OnTopGlass, {2018, 3, 31}},
        {"over the legend: nothing", {2018, 3, 31}, 1, false, Point{260, 200}, {2018, 3, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowDate(c.from.year, c.from.month, c.from.day);
        OnMouseWheel(context, host, c.at, c.notches, c.shift);
        EXPECT_EQ(Shown(), c.to);
    }
}

TEST_F(NavigationTest, WheelChangesTheMonthCaptionAndAsksForAFrame) {
    EXPECT_EQ(DamageOf([&] { OnMouseWheel(context, host, OnGrid, 1, false); }), WholeFrame);
    EXPECT_EQ(host.frameRequests, 1);
    EXPECT_TRUE(Render().FindText(u"04月"));

    host.ClearRecords();
    context.mainPanelVisible = false;  // no glass to turn the wheel over
    OnMouseWheel(context, host, OnGrid, 1, false);
    EXPECT_EQ(Shown(), (Date{2018, 4, 31}));
    EXPECT_EQ(host.frameRequests, 0);
}

TEST_F(NavigationTest, KeysMoveTheDisplayedDate) {
    struct Case {
        const char* what;
        Date from;
        NavigationKey key;
        Date to;
    };
    const Case cases[] = {
        {"Right over the month's end", {2018, 3, 31}, NavigationKey::right, {2018, 4, 1}},
        {"Left over the year's start", {2018, 1, 1}, NavigationKey::left, {2017, 12, 31}},
        {"Up a week into February", {2018, 3, 5}, NavigationKey::up, {2018, 2, 26}},
        {"Down a week onto a leap day", {2016, 2, 22}, NavigationKey::down, {2016, 2, 29}},
        {"Page Down keeps the day as the arrows do", {2018, 1, 31}, NavigationKey::pageDown, {2018, 2, 31}},
        {"Page Up", {2018, 1, 31}, NavigationKey::pageUp, {2017, 12, 31}},
        {"a day past the month's end counts from its last day", {2018, 2, 31}, NavigationKey::left, {2018, 2, 27}},
        {"Home shows today", {1950, 7, 4}, NavigationKey::home, {2018, 3, 31}},
        {"the first day stays", {1901, 1, 1}, NavigationKey::left, {1901, 1, 1}},
        {"a week past the last day stops on it", {2050, 12, 28}, NavigationKey::down, {2050, 12, 31}},
        {"a week before the first day stops on it", {1901, 1, 3}, NavigationKey::up, {1901, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShowDate(c.from.year, c.from.month, c.from.day);
        OnKeyDown(context, host, c.key);
        EXPECT_EQ(Shown(), c.to);
    }
}

// Up and Down move a week: straight up and down the grid's column, from either first day.
TEST_F(NavigationTest, UpAndDownKeepTheColumnInWeeksFromMonday) {
    context.weekStart = WeekStart::Monday;
    auto highlightedX = [&] {
        for (const DayCell& cell : MonthViewOf(context).cells)
            if (cell.highlighted) return cell.x;
        return -1;
    };
    ShowDate(2026, 2, 9);  // a Monday: column 0
    EXPECT_EQ(highlightedX(), 16);
    OnKeyDown(context, host, NavigationKey::up);
    EXPECT_EQ(Shown(), (Date{2026, 2, 2}));
    EXPECT_EQ(highlightedX(), 16);
    ShowDate(2026, 2, 22);  // a Sunday: the last column
    OnKeyDown(context, host, NavigationKey::down);
    EXPECT_EQ(Shown(), (Date{2026, 3, 1}));
    EXPECT_EQ(highlightedX(), 184);
}

TEST_F(NavigationTest, HighlightAndHitListFollowTheKeys) {
    ShowDate(2018, 3, 30);
    OnKeyDown(context, host, NavigationKey::right);
    OnKeyDown(context, host, NavigationKey::right);
    const MonthView view = MonthViewOf(context);
    for (const DayCell& cell : view.cells) EXPECT_EQ(cell.highlighted, cell.day == 1) << cell.day;
    const Verdict verdict = Evaluate(FactsOf(SolarDate{2018, 4, 1}));
    ASSERT_EQ(view.displayedHits.size(), verdict.count);
    for (size_t i = 0; i < verdict.count; ++i) EXPECT_EQ(view.displayedHits[i].name.utf16(), verdict.hits[i].name.utf16());
    EXPECT_TRUE(Render().FindText(u"2018年04月01日 "));
}

}  // namespace
