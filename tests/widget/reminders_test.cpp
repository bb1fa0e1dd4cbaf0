#include <gtest/gtest.h>

#include "widget/reminders.h"
#include "widget/timers.h"
#include "tests/widget/widget_fixture.h"

namespace {

// Around the black day 2026-03-03 (元宵节, total 11): 03-01 is of class 1, 03-02 of 3
// (2 without 十斋日), 03-04 and 03-05 of 4, 03-06 of 7 again.
constexpr SolarDate BlackDay{2026, 3, 3};
constexpr SolarDate NextBlackDay{2026, 3, 6};

LocalTime At(uint16_t day, uint16_t hour, uint16_t minute, uint16_t second = 0) {
    return LocalTime{2026, 3, day, hour, minute, second};
}

class RemindersTest : public WidgetTest {
protected:
    // The days reminded of while the clock reads each time in turn, one tick each.
    std::vector<SolarDate> TickThrough(std::initializer_list<LocalTime> times) {
        host.notifications.clear();
        std::vector<SolarDate> days;
        for (const LocalTime& time : times) {
            host.now = time;
            const std::optional<SolarDate> before = context.remindedDay;
            OnTimer(context, host, ClockTimerId);
            if (context.remindedDay != before) days.push_back(*context.remindedDay);
        }
        EXPECT_EQ(days.size(), host.notifications.size());
        return days;
    }
};

TEST_F(RemindersTest, ScheduleShowsEachDueDayOnce) {
    struct Case {
        const char* what;
        ReminderTime when;
        int severityClass;
        std::initializer_list<LocalTime> times;
        std::vector<SolarDate> reminded;
    };
    const Case cases[] = {
        {"off", ReminderTime::Off, 1, {At(2, 21, 0), At(3, 7, 0)}, {}},
        {"before the evening's time", ReminderTime::Evening, 7, {At(2, 20, 0), At(2, 20, 59, 59)}, {}},
        {"at the time, then every second to midnight", ReminderTime::Evening, 7,
         {At(2, 20, 59, 59), At(2, 21, 0), At(2, 21, 0, 1), At(2, 23, 59, 59), At(3, 0, 0)}, {BlackDay}},
        {"a start after the time", ReminderTime::Evening, 7, {At(2, 23, 30)}, {BlackDay}},
        {"a suspend across the time", ReminderTime::Evening, 7, {At(2, 20, 0), At(2, 23, 10)}, {BlackDay}},
        {"a suspend across midnight: the day has begun", ReminderTime::Evening, 7,
         {At(2, 20, 0), At(3, 8, 0), At(3, 23, 0)}, {}},
        {"a clock set back after the reminder", ReminderTime::Evening, 7,
         {At(2, 21, 0), At(2, 20, 0), At(2, 21, 0), At(1, 21, 30), At(2, 22, 0)}, {BlackDay}},
        {"a clock set forward", ReminderTime::Evening, 7, {At(2, 21, 0), At(5, 21, 30)}, {BlackDay, NextBlackDay}},
        {"a day below the class", ReminderTime::Evening, 7, {At(3, 21, 0), At(4, 21, 0)}, {}},
        {"the same days at class 4", ReminderTime::Evening, 4, {At(3, 21, 0), At(4, 21, 0)},
         {{2026, 3, 4}, {2026, 3, 5}}},
        {"the morning's, at and after its time", ReminderTime::Morning, 7,
         {At(3, 6, 59, 59), At(3, 7, 0), At(3, 12, 0), At(3, 23, 59, 59), At(4, 7, 0)}, {BlackDay}},
        {"the morning's, started late in the day", ReminderTime::Morning, 7, {At(3, 23, 0)}, {BlackDay}},
        {"the morning's: the day has ended", ReminderTime::Morning, 7, {At(3, 6, 0), At(4, 9, 0)}, {}},
        {"the evening's of the last day there is", ReminderTime::Evening, 1,
         {LocalTime{2050, 12, 31, 21, 0, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConstructAppContext(context, host.now, 1920);
        context.reminder = c.when;
        context.reminderClass = c.severityClass;
        EXPECT_EQ(TickThrough(c.times), c.reminded);
    }
}

TEST_F(RemindersTest, TenFastDaysCountAsTheCheckBoxSays) {
    context.reminder = ReminderTime::Evening;
    context.reminderClass = 3;
    context.tenFastDaysOn = false;  // 2026-03-02 falls to class 2
    EXPECT_EQ(TickThrough({At(1, 21, 0)}), std::vector<SolarDate>{});
    context.tenFastDaysOn = true;
    const std::vector<SolarDate> shown{SolarDate{2026, 3, 2}};
    EXPECT_EQ(TickThrough({At(1, 21, 1)}), shown);
}

TEST_F(RemindersTest, NoSecondReminderAfterARestart) {
    RestoreSettings(context, ParseSettings("[widget]\nreminder = evening\nreminder_evening = 20:30\n").settings, {});
    EXPECT_EQ(TickThrough({At(2, 20, 30)}), std::vector<SolarDate>{BlackDay});
    // The tick that showed it wrote the day down.
    ASSERT_FALSE(host.savedSettings.empty());
    const std::string written = host.savedSettings.back();
    EXPECT_NE(written.find("reminded_day = 2026-03-03\n"), std::string::npos) << written;

    AppContext restarted;
    ConstructAppContext(restarted, host.now, 1920);
    RestoreSettings(restarted, ParseSettings(written).settings, {});
    context = restarted;
    EXPECT_EQ(TickThrough({At(2, 20, 45), At(2, 23, 0)}), std::vector<SolarDate>{});
}

TEST(ReminderText, NamesTheDayItsClassAndEveryRule) {
    const DayFacts facts = FactsOf(BlackDay);
    const Verdict verdict = Evaluate(facts);
    const Notification tomorrow = ReminderNotification(facts, verdict, At(2, 21, 0));
    EXPECT_EQ(tomorrow.title, "明天 3月3日 正月十五：农历正月十五日、三元日之农历正月十五日 等4条");
    EXPECT_EQ(tomorrow.body,
              "2026年3月3日 星期二 · 农历丙午马年正月十五\n"
              "严重程度：顶级（黑色），合计 11\n"
              "农历正月十五日：减寿,夺纪\n"
              "三元日之农历正月十五日：减寿五年\n"
              "丙丁日之丙日：得病\n"
              "十斋日：诸罪结集定其轻重");
    EXPECT_TRUE(tomorrow.critical);

    EXPECT_TRUE(ReminderNotification(facts, verdict, At(3, 7, 0)).title.starts_with("今天 3月3日 "));
    EXPECT_TRUE(ReminderNotification(facts, verdict, At(1, 7, 0)).title.starts_with("3月3日 "));

    // Class 4, one rule without a consequence: urgency normal, no 等.
    const DayFacts below = FactsOf(SolarDate{2026, 3, 5});
    const Notification four = ReminderNotification(below, Evaluate(below), At(4, 21, 0));
    EXPECT_EQ(four.title, "明天 3月5日 正月十七：二分之月之惊蛰");
    EXPECT_NE(four.body.find("\n严重程度：四级（粉色），合计 4\n二分之月之惊蛰"), std::string::npos) << four.body;
    EXPECT_FALSE(four.critical);
}

TEST_F(RemindersTest, RemindNowShowsTheNextDueReminder) {
    struct Case {
        const char* what;
        ReminderTime when;
        LocalTime now;
        std::optional<SolarDate> remindedDay;
        SolarDate shown;
    };
    const Case cases[] = {
        {"the evening's: from tomorrow, past the days below the class", ReminderTime::Evening, At(1, 10, 0), {},
         BlackDay},
        {"off: as the evening's", ReminderTime::Off, At(2, 10, 0), {}, BlackDay},
        {"the morning's: from today", ReminderTime::Morning, At(3, 10, 0), {}, BlackDay},
        {"after the days already reminded of", ReminderTime::Morning, At(3, 10, 0), BlackDay, NextBlackDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConstructAppContext(context, host.now, 1920);
        context.reminder = c.when;
        context.remindedDay = c.remindedDay;
        host.now = c.now;
        host.notifications.clear();
        RemindNow(context, host);
        ASSERT_EQ(host.notifications.size(), 1u);
        EXPECT_EQ(context.remindedDay, c.shown);
        EXPECT_TRUE(host.notifications[0].critical);
    }
    // What it showed is not shown again when its time comes.
    context.reminder = ReminderTime::Evening;
    context.remindedDay = {};
    host.now = At(1, 10, 0);
    RemindNow(context, host);
    EXPECT_EQ(TickThrough({At(2, 21, 0), At(2, 23, 0)}), std::vector<SolarDate>{});
}

TEST_F(RemindersTest, RemindNowSaysWhenNoDayIsDue) {
    context.reminderClass = 7;
    host.now = LocalTime{2050, 12, 30, 12, 0, 0};  // only 2050-12-31 is left, of class 4
    RemindNow(context, host);
    ASSERT_EQ(host.notifications.size(), 1u);
    EXPECT_EQ(host.notifications[0].title, "一年内没有需要提醒的日子");
    EXPECT_EQ(host.notifications[0].body, "提醒的最低等级：顶级（黑色）");
    EXPECT_FALSE(context.remindedDay);
}

}  // namespace
