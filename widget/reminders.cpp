/*
 * Decides which day to remind of and writes the notification. On the schedule's path, DueReminder
 * has DueReminderDay pick one candidate from the clock, the settings and the last reminded day,
 * judges it by the rules and returns the notification to its caller. RemindNow instead searches
 * forward day by day and shows its find through the host. Both share ReminderNotification and
 * context.remindedDay, which moves on only when a day reaches the chosen class.
 */
#include "widget/reminders.h"

#include <algorithm>

#include "widget/app_context.h"
#include "calendar/names.h"
#include "widget/palette.h"

namespace {

// Days looked at for the next reminder that --remind-now shows.
constexpr int32_t RemindNowSearchDays = 366;

int32_t DayNumberOf(SolarDate date) { return DayNumber(date.year, date.month, date.day); }
int32_t DayNumberOf(LocalTime now) { return DayNumber(now.year, now.month, now.day); }

int MinuteOfDay(uint16_t hour, uint16_t minute) { return hour * 60 + minute; }

// The first day the schedule may still remind of: the one after the last reminded of.
int32_t FirstUnremindedDay(std::optional<SolarDate> remindedDay) {
    // Without a reminded day the answer is 0, the first day of the calendar's range, so nothing is
    // held back.
    return remindedDay ? DayNumberOf(*remindedDay) + 1 : 0;
}

Verdict VerdictOf(const AppContext& context, const DayFacts& facts) {
    return Evaluate(facts, RuleOptions{.tenFastDays = context.tenFastDaysOn});
}

void Show(AppContext& context, Host& host, const DayFacts& facts, const Verdict& verdict, LocalTime now) {
    host.ShowNotification(ReminderNotification(facts, verdict, now));
    // Kept even when no notification service answered: it is not tried again.
    context.remindedDay = facts.date;
}

void AppendHit(std::string& out, const RuleHit& hit) {
    out += hit.name.utf8();
    // A rule without a consequence ends after its name, with no colon left hanging.
    if (hit.consequence.empty()) return;
    out += "：";
    out += hit.consequence.utf8();
}

std::string LunarDayText(const DayFacts& facts) {
    std::string text(LunarMonthName(facts.lunar.month, facts.lunar.isLeapMonth).utf8());
    text += LunarDayName(facts.lunar.day).utf8();
    return text;
}

}  // namespace

std::optional<SolarDate> DueReminderDay(ReminderTime when, TimeOfDay at, LocalTime now,
                                        std::optional<SolarDate> remindedDay) {
    if (when == ReminderTime::Off) return std::nullopt;
    // Whole minutes are compared, so a reminder set for 21:30 (1290) is not due at 21:29 (1289)
    // but is from the first second of 21:30. After midnight the count starts again from 0, which
    // ends an evening's reminder that was missed.
    if (MinuteOfDay(now.hour, now.minute) < MinuteOfDay(at.hour, at.minute)) return std::nullopt;
    const int32_t day = DayNumberOf(now) + (when == ReminderTime::Evening ? 1 : 0);
    // On the evening of 31 December 2050 tomorrow lies past the last day, so none is due. The
    // reminded day is a lower bound rather than a single day to skip: with 10 May reminded of and
    // the clock set back to 8 May, nothing is due before 11 May's turn.
    if (day < 0 || day > LastDayNumber || day < FirstUnremindedDay(remindedDay)) return std::nullopt;
    return SolarFromDayNumber(day);
}

Notification ReminderNotification(const DayFacts& facts, const Verdict& verdict, LocalTime now) {
    // Counted from the given clock reading; a day further off, as RemindNow may find, gets neither
    // word and its title starts with the date.
    const int32_t fromToday = facts.dayNumber - DayNumberOf(now);
    Notification notification;
    std::string& title = notification.title;
    if (fromToday == 0) title = "今天 ";
    if (fromToday == 1) title = "明天 ";
    title += std::to_string(facts.date.month) + "月" + std::to_string(facts.date.day) + "日 ";
    title += LunarDayText(facts);
    const std::span<const RuleHit> hits = verdict.Hits();
    // At most two names go in the title, while the count after them is of all the hits: three hits
    // give two names and then 等3条.
    for (size_t i = 0; i < std::min<size_t>(hits.size(), 2); ++i) {
        title += i == 0 ? "：" : "、";
        title += hits[i].name.utf8();
    }
    if (hits.size() > 2) title += " 等" + std::to_string(hits.size()) + "条";

    std::string& body = notification.body;
    body = std::to_string(facts.date.year) + "年" + std::to_string(facts.date.month) + "月" +
           std::to_string(facts.date.day) + "日 ";
    body += WeekdayName(facts.weekday).utf8();
    body += " · 农历";
    body += LunarYearName(facts.lunar.year).utf8();
    body += LunarDayText(facts);
    body += "\n严重程度：";
    body += SeverityClassNames[verdict.severityClass].utf8();
    body += "（";
    body += SeverityColourNames[verdict.severityClass].utf8();
    body += "），合计 " + std::to_string(verdict.total);
    for (const RuleHit& hit : hits) {
        body += '\n';
        AppendHit(body, hit);
    }
    notification.critical = verdict.severityClass >= 7;
    return notification;
}

std::optional<Notification> DueReminder(AppContext& context, LocalTime now) {
    // With reminders off this picks the morning's time, which has no effect, as DueReminderDay
    // returns before reading it.
    const TimeOfDay at = context.reminder == ReminderTime::Evening ? context.reminderEvening : context.reminderMorning;
    const std::optional<SolarDate> day = DueReminderDay(context.reminder, at, now, context.remindedDay);
    if (!day) return std::nullopt;
    // No label choice is passed, because the notification's text uses none of the day's label.
    const DayFacts facts = FactsOf(*day);
    const Verdict verdict = VerdictOf(context, facts);
    if (verdict.severityClass < context.reminderClass) return std::nullopt;
    // Kept even when no notification service answers: it is not tried again.
    context.remindedDay = facts.date;
    return ReminderNotification(facts, verdict, now);
}

void RemindNow(AppContext& context, Host& host) {
    // One reading serves both the search and the title, so they agree on which day is today even
    // around midnight.
    const LocalTime now = host.Now();
    const int32_t today = DayNumberOf(now);
    const int32_t next = context.reminder == ReminderTime::Morning ? today : today + 1;
    // Starting after the reminded day makes a repeated call go on to the next qualifying day
    // instead of showing the same one.
    const int32_t first = std::max(next, FirstUnremindedDay(context.remindedDay));
    // Both ends are included, hence the minus 1: 366 days in all, cut off at the calendar's last
    // day. If first is already past that, the loop does not run and the closing notification is
    // shown.
    const int32_t last = std::min(first + RemindNowSearchDays - 1, LastDayNumber);
    for (int32_t day = first; day <= last; ++day) {
        const DayFacts facts = FactsOf(SolarFromDayNumber(day));
        const Verdict verdict = VerdictOf(context, facts);
        if (verdict.severityClass < context.reminderClass) continue;
        Show(context, host, facts, verdict, now);
        return;
    }
    // The clamp keeps the index within the eight names, whatever number the setting holds.
    const int severityClass = std::clamp(context.reminderClass, 1, 7);
    std::string threshold(SeverityClassNames[severityClass].utf8());
    threshold += "（";
    threshold += SeverityColourNames[severityClass].utf8();
    threshold += "）";
    host.ShowNotification(Notification{"一年内没有需要提醒的日子", "提醒的最低等级：" + threshold, false});
}
