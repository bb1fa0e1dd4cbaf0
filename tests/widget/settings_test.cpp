#include <gtest/gtest.h>

#include "widget/settings.h"
#include "widget/timers.h"
#include "tests/widget/widget_fixture.h"
#include "widget/input/input.h"

namespace {

constexpr const char* Valid =
    "[widget]\n"
    "x = 100\n"
    "y = -20\n"
    "main_panel = true\n"
    "legend_panel = false\n"
    "hit_panel = true\n"
    "ten_fast_days = false\n";

WidgetSettings Defaults() { return WidgetSettings{}; }

WidgetSettings With(std::optional<int32_t> x, std::optional<int32_t> y, bool main, bool legend, bool hit,
                    bool tenFastDays) {
    WidgetSettings settings;
    settings.windowX = x;
    settings.windowY = y;
    settings.mainPanelVisible = main;
    settings.legendPanelVisible = legend;
    settings.hitPanelVisible = hit;
    settings.tenFastDaysOn = tenFastDays;
    return settings;
}

// The way the month reads: holiday marks, the week's first day, the labels.
WidgetSettings Reading(bool holidays, WeekStart start, DayLabels labels) {
    WidgetSettings settings;
    settings.holidaysOn = holidays;
    settings.weekStart = start;
    settings.labels = labels;
    return settings;
}

TEST(SettingsFile, ReadsWhatItCanAndNamesTheFirstBadLine) {
    struct Case {
        const char* what;
        std::string text;
        WidgetSettings settings;
        int badLine;
        const char* problem;  // a part of the warning
    };
    const std::string junk("\x7F" "ELF\x02\x01\x01\0\0\0\xFF\xFE=\xC3\x28\n\0\0[widget\n", 26);
    const Case cases[] = {
        {"valid", Valid, With(100, -20, true, false, true, false), 0, ""},
        {"empty", "", Defaults(), 0, ""},
        {"comments, CRLF and a byte order mark", "\xEF\xBB\xBF# mine\r\n; also\r\n[ widget ]\r\nhit_panel=0\r\n\r\n",
         With({}, {}, true, true, false, true), 0, ""},
        {"missing keys keep their defaults", "[widget]\nten_fast_days = false\n", With({}, {}, true, true, true, false),
         0, ""},
        {"bad values fall back, the rest is used",
         "[widget]\nx = 12\nmain_panel = maybe\ny = 1e3\nlegend_panel = false\n",
         With(12, {}, true, false, true, true), 3, "bad value \"maybe\" for main_panel"},
        {"a coordinate beyond any screen", "[widget]\nx = 99999999999\ny = 40\n", With({}, 40, true, true, true, true),
         2, "for x"},
        {"unknown key", "[widget]\ncolour = red\nhit_panel = false\n", With({}, {}, true, true, false, true), 2,
         "unknown key \"colour\""},
        {"keys of another section", "[window]\nx = 5\n[widget]\ny = 6\n", With({}, 6, true, true, true, true), 1,
         "unknown section [window]"},
        {"a key before any section", "x = 5\n[widget]\n", Defaults(), 1, "outside the [widget] section"},
        {"binary junk", junk, Defaults(), 1, "?ELF"},
        {"10 MB", std::string(10 * 1024 * 1024, 'x'), Defaults(), 0, "larger than 64 KiB"},
        {"the month's reading", "[widget]\nholidays = false\nweek_start = monday\nlabels = common\n",
         Reading(false, WeekStart::Monday, DayLabels::Common), 0, ""},
        {"the defaults spelt out", "[widget]\nholidays = true\nweek_start = sunday\nlabels = classic\n", Defaults(),
         0, ""},
        {"a week from another day", "[widget]\nlabels = common\nweek_start = Tuesday\n",
         Reading(true, WeekStart::Sunday, DayLabels::Common), 3,
         "bad value \"Tuesday\" for week_start (sunday or monday)"},
        {"labels of no kind", "[widget]\nlabels = modern\nweek_start = monday\n",
         Reading(true, WeekStart::Monday, DayLabels::Classic), 2,
         "bad value \"modern\" for labels (classic or common)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsRead read = ParseSettings(c.text);
        EXPECT_EQ(read.settings, c.settings);
        EXPECT_EQ(read.firstBadLine, c.badLine);
        const std::string warning = English(SettingsWarning("/home/u/.config/veshtar/settings.ini", read));
        if (std::string_view(c.problem).empty() && c.badLine == 0) {
            EXPECT_EQ(warning, "");
            continue;
        }
        EXPECT_NE(warning.find(c.problem), std::string::npos) << warning;
        std::string place = "/home/u/.config/veshtar/settings.ini";
        if (c.badLine) place += ':' + std::to_string(c.badLine);
        place += ": ";
        EXPECT_EQ(warning.rfind(place, 0), 0u) << warning;
        // One printable line, whatever the file held.
        for (char ch : warning) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << int(ch);
    }
}

WidgetSettings Reminding(ReminderTime when, TimeOfDay evening, TimeOfDay morning, int severityClass,
                         std::optional<SolarDate> remindedDay) {
    WidgetSettings settings;
    settings.reminder = when;
    settings.reminderEvening = evening;
    settings.reminderMorning = morning;
    settings.reminderClass = severityClass;
    settings.remindedDay = remindedDay;
    return settings;
}

TEST(SettingsFile, ReminderKeys) {
    struct Case {
        const char* text;
        WidgetSettings settings;
        const char* problem;  // a part of the warning, empty when the text is good
    };
    const Case cases[] = {
        {"reminder = evening\nreminder_evening = 20:30\nreminder_class = 5\nreminded_day = 2026-02-28\n",
         Reminding(ReminderTime::Evening, {20, 30}, {7, 0}, 5, SolarDate{2026, 2, 28}), ""},
        {"reminder = morning\nreminder_morning = 6:05\n",
         Reminding(ReminderTime::Morning, {21, 0}, {6, 5}, 7, {}), ""},
        {"reminder = off\nreminder_evening = 00:00\nreminder_morning = 23:59\nreminder_class = 1\n",
         Reminding(ReminderTime::Off, {0, 0}, {23, 59}, 1, {}), ""},
        {"reminder = sometimes\n", Defaults(), "bad value \"sometimes\" for reminder (off, evening or morning)"},
        {"reminder_evening = 24:00\n", Defaults(), "for reminder_evening (HH:MM"},
        {"reminder_morning = 7:5\n", Defaults(), "for reminder_morning"},
        {"reminder_evening = 21\n", Defaults(), "for reminder_evening"},
        {"reminder_class = 0\n", Defaults(), "for reminder_class (1 to 7)"},
        {"reminder_class = 8\n", Defaults(), "for reminder_class"},
        {"reminder_class = -1\n", Defaults(), "for reminder_class"},
        {"reminded_day = 2026-02-29\n", Defaults(), "for reminded_day (YYYY-MM-DD)"},
        {"reminded_day = 1900-12-31\n", Defaults(), "for reminded_day"},
        {"reminded_day = 2026-2-1\n", Defaults(), "for reminded_day"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const SettingsRead read = ParseSettings(std::string("[widget]\n") + c.text);
        EXPECT_EQ(read.settings, c.settings);
        const std::string problem = English(read.problem);
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_EQ(problem.empty(), std::string_view(c.problem).empty()) << problem;
    }
}

TEST(SettingsFile, TextReadsBackAsTheSameSettings) {
    for (const WidgetSettings& settings :
         {Defaults(), With(-1200, 0, false, false, false, false), With(1510, 30, true, true, false, true),
          Reminding(ReminderTime::Morning, {0, 5}, {23, 59}, 1, SolarDate{2050, 12, 31}),
          Reminding(ReminderTime::Evening, {9, 0}, {7, 0}, 6, SolarDate{1901, 1, 1}),
          Reading(false, WeekStart::Monday, DayLabels::Common)}) {
        const SettingsRead read = ParseSettings(SettingsText(settings));
        EXPECT_EQ(read.settings, settings);
        EXPECT_EQ(read.firstBadLine, 0);
        EXPECT_TRUE(read.problem.Empty()) << English(read.problem);
    }
}

// Monitors as a person arranges them: a 1920 x 1080 one at the origin, a second to its
// right or stacked above it with an offset.
constexpr Rect Primary{0, 0, 1920, 1080};
constexpr Rect RightOfIt{1920, 0, 3200, 1024};
constexpr Rect AboveIt{400, -900, 1840, 0};

TEST(SettingsPlace, WindowComesBackWholeOnTheNearestMonitor) {
    struct Case {
        const char* what;
        std::vector<Rect> monitors;
        Point wanted, placed;
    };
    const Case cases[] = {
        {"on the monitor", {Primary}, {1510, 30}, {1510, 30}},
        {"the default place on a 1024-pixel screen", {Rect{0, 0, 1024, 768}}, {614, 30}, {614, 30}},
        {"half off the right edge", {Primary}, {1800, 30}, {1590, 30}},
        {"above and left of the screen", {Primary}, {-50, -10}, {0, 0}},
        {"far below", {Primary}, {300, 5000}, {300, 625}},
        {"on the second monitor", {Primary, RightOfIt}, {2500, 100}, {2500, 100}},
        {"across both monitors", {Primary, RightOfIt}, {1800, 100}, {1800, 100}},
        {"the second monitor unplugged", {Primary}, {2500, 100}, {1590, 100}},
        {"below the shorter second monitor", {Primary, RightOfIt}, {2500, 700}, {2500, 569}},
        {"on the monitor above", {Primary, AboveIt}, {500, -800}, {500, -800}},
        {"beside the monitor above: the nearer one", {Primary, AboveIt}, {0, -600}, {400, -600}},
        {"a monitor smaller than the window", {Rect{0, 0, 300, 400}}, {50, 50}, {0, 0}},
        {"no monitors known", {}, {-5000, 9000}, {-5000, 9000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceOnMonitors(c.wanted, c.monitors), c.placed);
    }
}

TEST(SettingsPlace, ARescaledWindowKeepsItsRightEdgeAndStaysWhole) {
    struct Case {
        const char* what;
        std::vector<Rect> monitors;
        Point place;
        double oldScale, scale;
        Point placed;
    };
    const Case cases[] = {
        {"grown at the default place", {Primary}, {1510, 30}, 1, 2, {1180, 30}},
        {"shrunk back", {Primary}, {1180, 30}, 2, 1, {1510, 30}},
        {"grown below the screen's bottom", {Rect{0, 0, 1280, 800}}, {870, 30}, 1, 2, {540, 0}},
        {"grown across both monitors", {Primary, RightOfIt}, {1930, 100}, 1, 2, {1600, 100}},
        {"grown at the left edge, taller than the screen", {Primary}, {100, 30}, 1, 3, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlaceRescaled(c.place, c.oldScale, c.scale, c.monitors), c.placed);
    }
}

class SettingsTest : public WidgetTest {};

TEST_F(SettingsTest, RestoredSettingsStartTheWidget) {
    const std::vector<Rect> monitors{Primary};
    RestoreSettings(context, With(2500, 100, true, false, true, false), monitors);
    EXPECT_EQ(context.windowX, 1590);  // pulled back from the monitor that is gone
    EXPECT_EQ(context.windowY, 100);
    EXPECT_FALSE(context.legendPanelVisible);
    EXPECT_TRUE(context.hitPanelVisible);
    EXPECT_FALSE(context.tenFastDaysOn);

    RestoreSettings(context, Reading(false, WeekStart::Monday, DayLabels::Common), monitors);
    EXPECT_FALSE(context.holidaysOn);
    EXPECT_EQ(context.weekStart, WeekStart::Monday);
    EXPECT_EQ(context.labels, DayLabels::Common);
    const WidgetSettings saved = SettingsOf(context);  // and they are saved as they were read
    EXPECT_EQ(Reading(saved.holidaysOn, saved.weekStart, saved.labels),
              Reading(false, WeekStart::Monday, DayLabels::Common));

    // As the toggles keep it: no legend or hit list without the main panel.
    RestoreSettings(context, With({}, {}, false, true, true, true), monitors);
    EXPECT_FALSE(context.mainPanelVisible);
    EXPECT_FALSE(context.legendPanelVisible);
    EXPECT_FALSE(context.hitPanelVisible);
    EXPECT_EQ(context.windowX, 1590);  // no place saved: the window stays where it is
}

TEST_F(SettingsTest, DefaultsStartTheWidgetAsWithoutAFile) {
    AppContext plain;
    ConstructAppContext(plain, host.now, 1920);
    RestoreSettings(context, ParseSettings("").settings, std::vector<Rect>{Primary});
    EXPECT_EQ(SettingsOf(context), SettingsOf(plain));
    EXPECT_EQ(context.windowX, 1510);
    EXPECT_EQ(context.windowY, 30);
    OnTimer(context, host, ClockTimerId);
    EXPECT_TRUE(host.savedSettings.empty());  // nothing changed: no file is written
}

TEST_F(SettingsTest, ChangesAreWrittenOnceATickAndAtTheCloseButton) {
    RestoreSettings(context, Defaults(), std::vector<Rect>{Primary});
    // A check box click and a move within one second: one write on the next tick.
    OnButtonDown(context, host, OnCheckBox);
    OnButtonUp(context, host, OnCheckBox);
    OnWindowMoved(context, Point{700, 200});
    OnWindowMoved(context, Point{720, 210});
    EXPECT_TRUE(host.savedSettings.empty());
    OnTimer(context, host, RepeatTimerId);  // only the clock writes
    EXPECT_TRUE(host.savedSettings.empty());
    OnTimer(context, host, ClockTimerId);
    ASSERT_EQ(host.savedSettings.size(), 1u);
    EXPECT_EQ(ParseSettings(host.savedSettings[0]).settings, With(720, 210, true, true, true, false));
    OnTimer(context, host, ClockTimerId);
    EXPECT_EQ(host.savedSettings.size(), 1u);

    // The close button ends the process at once: the last change is written first.
    OnButtonDown(context, host, OnHitToggle);
    OnButtonUp(context, host, OnHitToggle);
    OnButtonDown(context, host, OnClose);
    EXPECT_THROW(OnButtonUp(context, host, OnClose), ExitCalled);
    ASSERT_EQ(host.savedSettings.size(), 2u);
    EXPECT_FALSE(ParseSettings(host.savedSettings[1]).settings.hitPanelVisible);
}

// A write that failed (a full disk) leaves the change unsaved: the next tick tries again
// until one succeeds, and the close button tries once more before it ends the process.
TEST_F(SettingsTest, AFailedWriteIsTriedAgainAtTheNextTickAndAtTheCloseButton) {
    RestoreSettings(context, Defaults(), std::vector<Rect>{Primary});
    host.savesFail = true;
    OnButtonDown(context, host, OnCheckBox);
    OnButtonUp(context, host, OnCheckBox);
    OnTimer(context, host, ClockTimerId);
    OnTimer(context, host, ClockTimerId);
    EXPECT_EQ(host.savedSettings.size(), 2u);
    host.savesFail = false;
    OnTimer(context, host, ClockTimerId);
    OnTimer(context, host, ClockTimerId);
    ASSERT_EQ(host.savedSettings.size(), 3u);
    EXPECT_FALSE(ParseSettings(host.savedSettings[2]).settings.tenFastDaysOn);

    host.savesFail = true;
    OnButtonDown(context, host, OnHitToggle);
    OnButtonUp(context, host, OnHitToggle);
    OnTimer(context, host, ClockTimerId);
    OnButtonDown(context, host, OnClose);
    EXPECT_THROW(OnButtonUp(context, host, OnClose), ExitCalled);
    ASSERT_EQ(host.savedSettings.size(), 5u);
    EXPECT_EQ(host.savedSettings[4], host.savedSettings[3]);
}

}  // namespace
