// What the frame keeps between frames, the month's view and the ops of the parts a clock
// tick leaves as they are: after any change of what they are made from, the frame is
// the one a fresh widget in the same state draws (whose view cannot be the kept one,
// since its holiday table has another revision), and its damage is the damage of the
// same ops compared one by one.
#include <gtest/gtest.h>

#include "tests/widget/widget_fixture.h"

namespace {

constexpr LocalTime Morning{2018, 3, 31, 10, 20, 30};

struct Change {
    const char* what;
    void (*apply)(AppContext&);
    uint16_t month = 3;  // the month shown before the change
};

// A day off in March 2018, the month the widget shows.
HolidayYear DayOffOn(uint16_t day) { return HolidayYear{2018, {{DayNumber(2018, 3, day), HolidayMark{u"植树节", true}}}}; }

const Change Changes[] = {
    {"another day", [](AppContext& c) { c.displayDay = 12; }},
    {"another month", [](AppContext& c) { c.displayMonth = 4; }},
    {"another year", [](AppContext& c) { c.displayYear = 2019; }},
    {"the clock's date turns back, away from the day shown", [](AppContext& c) { c.clockDay = 30; }},
    {"the ten fast days off", [](AppContext& c) { c.tenFastDaysOn = false; }},
    {"the main panel hidden", [](AppContext& c) { c.mainPanelVisible = false; }},
    {"the hit panel hidden", [](AppContext& c) { c.hitPanelVisible = false; }},
    {"the holiday marks off", [](AppContext& c) { c.holidaysOn = false; }},
    {"common labels, in a month where they differ", [](AppContext& c) { c.labels = DayLabels::Common; }, 1},
    {"weeks from Monday", [](AppContext& c) { c.weekStart = WeekStart::Monday; }},
    {"another holiday list put", [](AppContext& c) { c.holidays.Put(DayOffOn(13)); }},
    {"a second later", [](AppContext& c) { c.clockSecond = 31; }},
    {"past midnight, the day shown moved on with the clock",
     [](AppContext& c) {
         c.clockHour = 0;
         c.clockMonth = c.displayMonth = 4;
         c.clockDay = c.displayDay = 1;
     }},
    {"the next link caption", [](AppContext& c) { c.linkIndex = 1; }},
    {"the pointer on the link caption", [](AppContext& c) { c.linkHover = true; }},
    {"the pointer on a button", [](AppContext& c) { c.closeButton.state = ButtonState::hover; }},
    {"a button pressed", [](AppContext& c) { c.monthNextButton.state = ButtonState::pressed; }},
    {"the legend hidden", [](AppContext& c) { c.legendPanelVisible = false; }},
    {"a day's tooltip", [](AppContext& c) { c.tooltipDay = 20; }},
    {"the menu open", [](AppContext& c) { c.menu.page = MenuPage::items; }},
};

// The same ops without their kept runs, so that their damage compares them all.
DrawList Unkept(const DrawList& frame) { return DrawList(frame.ops); }

// A measure whose texts are wider, as another scale's fonts may be.
class WiderMeasure : public RecordingCanvas {
public:
    float TextAdvance(TextStyle style, std::u16string_view text) override {
        return RecordingCanvas::TextAdvance(style, text) + 3;
    }
};

TEST(KeptMonth, FollowsEveryChangeOfWhatTheMonthIsMadeFrom) {
    for (const Change& change : Changes) {
        SCOPED_TRACE(change.what);
        AppContext context;
        ConstructAppContext(context, Morning, 1920);
        context.holidays.Put(DayOffOn(12));
        context.displayMonth = change.month;
        RecordingCanvas measure;
        const DrawList before = BuildFrame(context, measure);  // keeps this month's view
        change.apply(context);
        const DrawList after = BuildFrame(context, measure);

        AppContext fresh;
        ConstructAppContext(fresh, Morning, 1920);
        fresh.holidays.Put(DayOffOn(12));
        fresh.displayMonth = change.month;
        change.apply(fresh);
        const DrawList expected = BuildFrame(fresh, measure);
        EXPECT_TRUE(after.ops == expected.ops);
        EXPECT_FALSE(after.ops == before.ops);
        EXPECT_EQ(FrameDamageParts(before, after, measure), FrameDamageParts(Unkept(before), Unkept(after), measure));
    }
}

TEST(KeptMonth, AnotherMeasureLaysTheMeasuredTextsOutAgain) {
    AppContext context;
    ConstructAppContext(context, Morning, 1920);
    RecordingCanvas narrow;
    BuildFrame(context, narrow);  // keeps the parts laid out with its advances
    WiderMeasure wider;
    const DrawList after = BuildFrame(context, wider);

    AppContext fresh;
    ConstructAppContext(fresh, Morning, 1920);
    EXPECT_TRUE(after.ops == BuildFrame(fresh, wider).ops);
    EXPECT_FALSE(after.ops == BuildFrame(context, narrow).ops);
}

}  // namespace
