#include <gtest/gtest.h>

#include <map>

#include "widget/timers.h"
#include "holidays/holiday_loader.h"
#include "tests/widget/widget_fixture.h"
#include "widget/input/input.h"
#include "widget/panels.h"

namespace {

// The widget with the shipped holiday lists, as a platform starts it.
class HolidayMarksTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        context.holidays = LoadHolidays({}).table;
    }

    // The mark drawn in each day's corner: the day, by the number its chip's text sits beside.
    std::map<int, char16_t> GridMarks(uint16_t year, uint16_t month) {
        ShowDate(year, month, 1);
        const auto texts =
            Draw([&](const MonthView& view, DrawList& list) {
                DrawMonthGrid(context, view, list);
                DrawGridHolidayMarks(view, list);
            }).Texts();
        std::map<int, char16_t> marks;
        for (const DrawnText& mark : texts) {
            if (mark.text != u"休" && mark.text != u"班") continue;
            EXPECT_EQ(mark.size, 9);
            for (const DrawnText& number : texts) {
                if (number.text.size() == 2 && number.x + 17 == mark.x && number.y - 1 == mark.y)
                    marks[(number.text[0] - u'0') * 10 + (number.text[1] - u'0')] = mark.text[0];
            }
        }
        return marks;
    }

    void Rest(uint16_t day) {
        EndDayHover(context, host);
        const Rect cell = CellRectOf(DisplayedMonthGrid(context), day);
        OnMouseMove(context, host, Point{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2});
        OnTimer(context, host, TooltipTimerId);
    }
};

// The eight days off of the 2026 Spring Festival and its two working Saturdays, from
// either first day of the week.
TEST_F(HolidayMarksTest, February2026ShowsTheDaysOffAndTheWorkingSaturdays) {
    std::map<int, char16_t> expected{{14, u'班'}, {28, u'班'}};
    for (int day = 15; day <= 23; ++day) expected[day] = u'休';
    for (const WeekStart start : {WeekStart::Sunday, WeekStart::Monday}) {
        context.weekStart = start;
        EXPECT_EQ(GridMarks(2026, 2), expected) << (start == WeekStart::Monday ? "from Monday" : "from Sunday");
    }
    // October 2027: the National Day week and its working days.
    const std::map<int, char16_t> october{{1, u'休'}, {2, u'休'}, {3, u'休'}, {4, u'休'},
                                          {5, u'休'}, {6, u'休'}, {7, u'休'}, {9, u'班'}};
    EXPECT_EQ(GridMarks(2027, 10), october);
}

TEST_F(HolidayMarksTest, NoMarksWhenOffOrForAYearWithoutAList) {
    context.holidaysOn = false;
    EXPECT_TRUE(GridMarks(2026, 2).empty());
    context.holidaysOn = true;
    EXPECT_TRUE(GridMarks(2030, 2).empty());  // no notice known: nothing guessed
    EXPECT_TRUE(GridMarks(1990, 10).empty());
    context.holidays = HolidayTable{};        // a platform that loaded none
    EXPECT_TRUE(GridMarks(2026, 2).empty());
}

TEST_F(HolidayMarksTest, TheTooltipNamesTheHolidayAndTheMark) {
    struct Case {
        uint16_t day;
        const char16_t* line;  // empty: no holiday line
        Argb colour;
    };
    const Case cases[] = {
        {14, u"春节 · 调休上班", 0xFFFFFFFF},  // a Saturday that is a working day
        {17, u"春节 · 休", 0xFFFF8080},
        {10, u"", 0},
    };
    ShowDate(2026, 2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        Rest(c.day);
        const RecordingCanvas frame = Render();
        ASSERT_FALSE(frame.Fills().empty());
        const std::optional<DrawnText> work = frame.FindText(u"春节 · 调休上班");
        const std::optional<DrawnText> off = frame.FindText(u"春节 · 休");
        if (std::u16string_view(c.line).empty()) {
            EXPECT_FALSE(work || off);
            continue;
        }
        const std::optional<DrawnText> line = frame.FindText(c.line);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->colour, c.colour);
        EXPECT_EQ(line->size, 12);
    }
    context.holidaysOn = false;
    Rest(14);
    EXPECT_FALSE(Render().FindText(u"春节 · 调休上班"));
}

TEST_F(HolidayMarksTest, TheTodayPanelMarksTheDisplayedDayBesideTheClock) {
    ShowDate(2026, 2, 14);
    RecordingCanvas frame = Render();
    const std::optional<DrawnText> mark = frame.FindText(u"班");
    ASSERT_TRUE(mark);
    const std::optional<DrawnText> clock = frame.FindText(u"10:20:30");
    ASSERT_TRUE(clock);
    // Right of the clock, before the panel toggles, within the clock's row.
    EXPECT_GT(mark->x, clock->x + frame.TextAdvance(TextStyle::bold35, u"00:00:00"));
    EXPECT_LE(mark->x + 14, 186);
    EXPECT_GT(mark->y, clock->y);
    EXPECT_LT(mark->y + 14, clock->y + 35);
    EXPECT_EQ(mark->size, 14);

    ShowDate(2026, 2, 10);  // the grid's chips are there, the clock's row has none
    for (const DrawnText& text : Render().Texts())
        EXPECT_FALSE(text.y < 100 && (text.text == u"休" || text.text == u"班")) << text.x << "," << text.y;
}

TEST(HolidayLine, ALongNameIsCut) {
    EXPECT_EQ(HolidayLine(HolidayMark{u"国庆节、中秋节", true}), u"国庆节、中秋节 · 休");
    EXPECT_EQ(HolidayLine(HolidayMark{u"抗日战争暨世界反法西斯战争胜利70周年纪念日", true}),
              u"抗日战争暨世界反法西斯… · 休");
    EXPECT_EQ(HolidayLine(HolidayMark{u"“五一”", false}), u"“五一” · 调休上班");
}

}  // namespace
