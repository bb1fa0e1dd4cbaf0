// The menu through the fake host: a right click opens it, the pointer and the keys
// move in it and choose, a click outside, Escape and the pointer staying away close
// it, and each setting it changes is in the settings text at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "widget/settings.h"
#include "widget/timers.h"
#include "tests/widget/widget_fixture.h"
#include "widget/input/input.h"
#include "widget/menu_layout.h"

namespace {

constexpr Point OnGrid{60, 200};  // a right click on the month grid

class MenuTest : public WidgetTest {
protected:
    // As the platform starts it: the settings read, so that only a change is written.
    void SetUp() override {
        WidgetTest::SetUp();
        RestoreSettings(context, WidgetSettings{}, {});
    }

    // The centre of the open list's row with the label, in the main list or the submenu.
    Point RowOf(std::u16string_view label) const {
        for (const MenuList& list : {MainMenuOf(context), ReminderMenuOf(context)}) {
            for (size_t i = 0; i < list.items.size(); ++i) {
                if (list.items[i].label != label) continue;
                const Rect& row = list.rows[i];
                return Point{(row.left + row.right) / 2, (row.top + row.bottom) / 2};
            }
        }
        ADD_FAILURE() << "no item " << Utf8(label);
        return Point{0, 0};
    }

    void Click(Point point) {
        OnMouseMove(context, host, point);
        OnButtonDown(context, host, point);
        OnButtonUp(context, host, point);
    }

    void Choose(std::u16string_view label) {
        OpenMenu(context, host, OnGrid);
        Click(RowOf(label));
    }

    // The last text written to the settings file, read back.
    WidgetSettings Saved() const {
        EXPECT_FALSE(host.savedSettings.empty());
        return host.savedSettings.empty() ? WidgetSettings{} : ParseSettings(host.savedSettings.back()).settings;
    }

    bool Drawn(std::u16string_view text) const { return Render().FindText(text).has_value(); }

    MenuItem Item(MenuCommand command) const {
        for (const MenuItem& item : MainMenuOf(context).items)
            if (item.command == command) return item;
        ADD_FAILURE() << "no item of the command";
        return MenuItem{command, u""};
    }
};

TEST_F(MenuTest, RightClickOpensTheListAtThePointInsideTheFrame) {
    EXPECT_FALSE(Drawn(u"十斋日") && Drawn(u"退出"));
    OpenMenu(context, host, OnGrid);
    EXPECT_TRUE(MenuIsOpen(context));
    const MenuList list = MainMenuOf(context);
    EXPECT_EQ(list.panel.left, OnGrid.x);
    EXPECT_EQ(list.panel.top, OnGrid.y);
    for (const MenuItem& item : list.items) EXPECT_TRUE(Drawn(item.label)) << Utf8(item.label);
    const std::vector<FillOp> fills = Render().Fills();
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [&](const FillOp& fill) { return fill.area == list.panel; }));

    // Opened near the bottom right corner, it opens above the point and stays inside.
    for (Point corner : {Point{329, 454}, Point{-20, 500}, Point{300, 5}}) {
        OpenMenu(context, host, corner);
        const Rect panel = MainMenuOf(context).panel;
        EXPECT_GE(panel.left, 0);
        EXPECT_GE(panel.top, 0);
        EXPECT_LE(panel.right, FrameWidth);
        EXPECT_LE(panel.bottom, FrameHeight);
    }
}

TEST_F(MenuTest, OpeningPutsAwayTheTooltipAndTheHovers) {
    OnMouseMove(context, host, OnToday);
    ASSERT_EQ(context.todayButton.state, ButtonState::hover);
    context.tooltipDay = 3;
    OpenMenu(context, host, OnGrid);
    EXPECT_EQ(context.todayButton.state, ButtonState::normal);
    EXPECT_EQ(context.tooltipDay, 0);
    // While it is open the pointer lights no button and the wheel steps no month.
    OnMouseMove(context, host, OnToday);
    EXPECT_EQ(context.todayButton.state, ButtonState::normal);
    OnMouseWheel(context, host, OnEmptyMainGlass, 1, false);
    EXPECT_EQ(context.displayMonth, 3);
}

TEST_F(MenuTest, HoverLightsTheRowUnderThePointer) {
    OpenMenu(context, host, OnGrid);
    OnMouseMove(context, host, RowOf(u"重置位置"));
    const MenuList list = MainMenuOf(context);
    const Rect& row = list.rows[context.menu.highlight];
    EXPECT_EQ(list.items[context.menu.highlight].label, u"重置位置");
    const std::vector<FillOp> fills = Render().Fills();
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [&](const FillOp& fill) {
        return fill.area.top == row.top && fill.area.bottom == row.bottom;
    }));
}

TEST_F(MenuTest, EachSettingReachesTheSettingsTextAtOnce) {
    // Chosen with the pointer; written on the choice, not at the next clock tick.
    Choose(u"十斋日");
    EXPECT_FALSE(context.tenFastDaysOn);
    EXPECT_FALSE(Saved().tenFastDaysOn);
    EXPECT_FALSE(MenuIsOpen(context));

    OnWindowMoved(context, Point{200, 300});
    SaveChangedSettings(context, host);
    host.ClearRecords();
    Choose(u"重置位置");
    EXPECT_EQ(host.startPlaceMoves, 1);
    EXPECT_EQ(Point(context.windowX, context.windowY), host.startPlace);
    EXPECT_EQ(Saved().windowX, host.startPlace.x);
    EXPECT_EQ(Saved().windowY, host.startPlace.y);
}

TEST_F(MenuTest, TheCalendarsSettingsGoBackAndForthThroughTheSettingsText) {
    struct Case {
        std::u16string_view label;
        bool (*on)(const WidgetSettings&);
        bool atStart;
    };
    const Case cases[] = {
        {u"十斋日", [](const WidgetSettings& s) { return s.tenFastDaysOn; }, true},
        {u"休/班", [](const WidgetSettings& s) { return s.holidaysOn; }, true},
        {u"一周从周一开始", [](const WidgetSettings& s) { return s.weekStart == WeekStart::Monday; }, false},
        {u"通用日名", [](const WidgetSettings& s) { return s.labels == DayLabels::Common; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.label));
        for (bool expected : {!c.atStart, c.atStart}) {
            host.ClearRecords();
            Choose(c.label);
            ASSERT_EQ(host.savedSettings.size(), 1u);  // at once, and once
            EXPECT_EQ(c.on(Saved()), expected);
            OpenMenu(context, host, OnGrid);
            const std::vector<MenuItem> items = MainMenuOf(context).items;
            EXPECT_EQ(std::find_if(items.begin(), items.end(), [&](const MenuItem& i) { return i.label == c.label; })->marked,
                      expected);
            OnKeyDown(context, host, NavigationKey::escape);
        }
    }
}

TEST_F(MenuTest, TheRemindersSubmenuChoosesTheTimeAndTheClass) {
    OpenMenu(context, host, OnGrid);
    EXPECT_FALSE(Drawn(u"关闭"));
    OnMouseMove(context, host, RowOf(u"提醒"));  // resting on it opens the submenu
    ASSERT_TRUE(context.menu.submenuOpen);
    const Rect main = MainMenuOf(context).panel, sub = ReminderMenuOf(context).panel;
    EXPECT_GT(sub.left, main.left + 100);  // beside the list's labels, inside the frame
    EXPECT_LE(sub.right, FrameWidth);
    EXPECT_LE(sub.bottom, FrameHeight);
    EXPECT_TRUE(Drawn(u"前一晚 21:00"));
    EXPECT_TRUE(Drawn(u"当天早上 07:00"));
    Click(RowOf(u"前一晚 21:00"));
    EXPECT_EQ(context.reminder, ReminderTime::Evening);
    EXPECT_EQ(Saved().reminder, ReminderTime::Evening);
    EXPECT_FALSE(MenuIsOpen(context));

    // The times shown are the settings'.
    context.reminderMorning = TimeOfDay{6, 45};
    OpenMenu(context, host, OnGrid);
    OnMouseMove(context, host, RowOf(u"提醒"));
    Click(RowOf(u"当天早上 06:45"));
    EXPECT_EQ(Saved().reminder, ReminderTime::Morning);

    // By the keys: Right opens it on its first item, Left goes back, Escape closes it first.
    OnKeyDown(context, host, NavigationKey::menu);
    while (MainMenuOf(context).items[context.menu.highlight].command != MenuCommand::reminders)
        OnKeyDown(context, host, NavigationKey::down);
    OnKeyDown(context, host, NavigationKey::right);
    EXPECT_TRUE(context.menu.submenuOpen);
    EXPECT_EQ(context.menu.subHighlight, 0);
    OnKeyDown(context, host, NavigationKey::left);
    EXPECT_FALSE(context.menu.submenuOpen);
    OnKeyDown(context, host, NavigationKey::enter);  // Enter on 提醒 opens it too
    ASSERT_TRUE(context.menu.submenuOpen);
    OnKeyDown(context, host, NavigationKey::escape);
    EXPECT_FALSE(context.menu.submenuOpen);
    EXPECT_TRUE(MenuIsOpen(context));
    OnKeyDown(context, host, NavigationKey::right);
    for (int i = 0; i < 5; ++i) OnKeyDown(context, host, NavigationKey::down);  // 三级及以上
    OnKeyDown(context, host, NavigationKey::enter);
    EXPECT_EQ(context.reminderClass, 3);
    EXPECT_EQ(Saved().reminderClass, 3);
    EXPECT_EQ(Saved().reminder, ReminderTime::Morning);
    OnKeyDown(context, host, NavigationKey::menu);
    OnMouseMove(context, host, RowOf(u"提醒"));
    Click(RowOf(u"关闭"));
    EXPECT_EQ(Saved().reminder, ReminderTime::Off);
}

TEST_F(MenuTest, TheCheckOfTenFastDaysFollowsTheBox) {
    OnMouseMove(context, host, OnCheckBox);
    OnButtonDown(context, host, OnCheckBox);
    OnButtonUp(context, host, OnCheckBox);
    ASSERT_FALSE(context.tenFastDaysOn);
    OpenMenu(context, host, OnGrid);
    EXPECT_FALSE(Item(MenuCommand::tenFastDays).marked);
    Click(RowOf(u"十斋日"));
    EXPECT_TRUE(context.tenFastDaysOn);  // the box shows it ticked again
    OpenMenu(context, host, OnGrid);
    EXPECT_TRUE(Item(MenuCommand::tenFastDays).marked);
    EXPECT_TRUE(Drawn(u"√"));
}

TEST_F(MenuTest, StartAtLoginIsTheHostsSwitch) {
    Choose(u"开机启动");
    EXPECT_TRUE(host.startsAtLogin);
    OpenMenu(context, host, OnGrid);
    EXPECT_TRUE(Item(MenuCommand::startAtLogin).marked);
    Click(RowOf(u"开机启动"));
    EXPECT_FALSE(host.startsAtLogin);
}

TEST_F(MenuTest, KeysMoveChooseAndClose) {
    OnKeyDown(context, host, NavigationKey::menu);
    ASSERT_TRUE(MenuIsOpen(context));
    EXPECT_EQ(context.menu.highlight, 0);
    OnKeyDown(context, host, NavigationKey::down);
    OnKeyDown(context, host, NavigationKey::up);
    OnKeyDown(context, host, NavigationKey::up);  // from the first to the last
    EXPECT_EQ(MainMenuOf(context).items[context.menu.highlight].label, u"退出");
    OnKeyDown(context, host, NavigationKey::down);  // and round to the first
    OnKeyDown(context, host, NavigationKey::down);
    const uint16_t day = context.displayDay;
    OnKeyDown(context, host, NavigationKey::left);  // no date step while the menu is open
    EXPECT_EQ(context.displayDay, day);
    OnKeyDown(context, host, NavigationKey::enter);  // 休/班
    EXPECT_FALSE(context.holidaysOn);
    EXPECT_FALSE(MenuIsOpen(context));

    host.ClearRecords();
    OnKeyDown(context, host, NavigationKey::menu);
    OnKeyDown(context, host, NavigationKey::escape);
    EXPECT_FALSE(MenuIsOpen(context));
    EXPECT_TRUE(host.savedSettings.empty());  // nothing changed, nothing written
    // Escape and Enter of a closed menu do nothing.
    OnKeyDown(context, host, NavigationKey::escape);
    OnKeyDown(context, host, NavigationKey::enter);
    EXPECT_FALSE(MenuIsOpen(context));
}

TEST_F(MenuTest, AClickOutsideClosesItAndDoesNothingElse) {
    OpenMenu(context, host, Point{200, 250});
    host.ClearRecords();
    const uint16_t day = context.displayDay;
    Click(Point{40, 200});  // a day cell of the grid, left of the menu
    EXPECT_FALSE(MenuIsOpen(context));
    EXPECT_EQ(context.displayDay, day);
    EXPECT_EQ(host.windowMoves, 0);
    Click(Point{40, 200});  // the next click picks the day
    EXPECT_NE(context.displayDay, day);
}

TEST_F(MenuTest, ThePointerStayingAwayClosesIt) {
    OpenMenu(context, host, OnGrid);
    OnMouseMove(context, host, RowOf(u"十斋日"));
    EXPECT_FALSE(host.menuTimerRunning);
    OnMouseMove(context, host, OnTopGlass);
    EXPECT_TRUE(host.menuTimerRunning);
    host.menuTimerRunning = false;
    OnMouseMove(context, host, Point{OnTopGlass.x + 5, OnTopGlass.y});  // moving on does not restart the wait
    EXPECT_FALSE(host.menuTimerRunning);
    OnMouseMove(context, host, RowOf(u"十斋日"));  // back in time
    OnTimer(context, host, MenuTimerId);  // a tick already under way closes nothing
    EXPECT_TRUE(MenuIsOpen(context));

    OnPointerLeave(context, host);  // out of the window
    EXPECT_TRUE(host.menuTimerRunning);
    OnTimer(context, host, MenuTimerId);
    EXPECT_FALSE(MenuIsOpen(context));
    EXPECT_FALSE(host.menuTimerRunning);
}

TEST_F(MenuTest, AboutShowsTheVersionAndAnyClickClosesIt) {
    Choose(u"关于 Veshtar");
    EXPECT_EQ(context.menu.page, MenuPage::about);
    const std::vector<DrawnText> texts = Render().Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const DrawnText& t) {
        return t.text.starts_with(u"Veshtar ") && t.text.size() > 8 && t.text[8] >= u'0' && t.text[8] <= u'9';
    }));
    EXPECT_TRUE(Drawn(u"MIT 许可证"));
    EXPECT_TRUE(Drawn(u"农历与禁忌 1901–2050 年"));
    EXPECT_FALSE(Drawn(u"退出"));
    // The years of the holiday lists the widget holds, in runs.
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text.starts_with(u"节假日"); }));
    for (int year : {2024, 2025, 2026, 2030}) context.holidays.Put(HolidayYear{year, {}});
    EXPECT_TRUE(Drawn(u"节假日 2024–2026、2030 年"));
    const Rect panel = AboutPanelOf(context);
    Click(Point{panel.left + 10, panel.top + 10});
    EXPECT_FALSE(MenuIsOpen(context));
}

TEST_F(MenuTest, QuitWritesTheSettingsAndEnds) {
    context.hitPanelVisible = false;
    OpenMenu(context, host, OnGrid);
    const Point quit = RowOf(u"退出");
    OnButtonDown(context, host, quit);
    try {
        OnButtonUp(context, host, quit);
        FAIL() << "no exit";
    } catch (const ExitCalled& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    EXPECT_FALSE(Saved().hitPanelVisible);
}

}  // namespace
