// Reminders of the coming abstinence days: the evening before a day (前一晚) or on its
// morning (当天早上), at the time the settings give, one desktop notification for each
// day of at least the chosen severity class. A reminder is due from its time until the
// day it is about has begun (the evening's) or ended (the morning's), so a time missed
// in a suspend, by a clock change or by a later start is made up once; the last day
// reminded of is kept in the settings, so none is shown twice, across restarts too.
#pragma once
#include <optional>

#include "widget/settings.h"
#include "calendar/day_facts.h"
#include "rules/verdict.h"
#include "widget/host.h"

struct AppContext;

// The day whose reminder the schedule holds due at `now`: with the evening's reminder
// from `at` until midnight tomorrow, with the morning's from `at` until midnight today;
// none when reminders are off, before the time, when that day is outside 1901-2050 or
// its reminder (or a later one) has been shown. Its severity is not looked at here.
std::optional<SolarDate> DueReminderDay(ReminderTime when, TimeOfDay at, LocalTime now,
                                        std::optional<SolarDate> remindedDay);

// The notification about a day: 明天 or 今天 when it is tomorrow or today, its date and
// lunar date and its first two rules in the title; the date, lunar date and weekday,
// the class in words with its colour and the total, then every rule with its
// consequence in the body. Critical for the most severe class.
Notification ReminderNotification(const DayFacts& facts, const Verdict& verdict, LocalTime now);

// The clock tick's check: the due reminder's notification when its day is of at least
// the chosen class, that day then kept as the last one reminded of (a day below the
// class gives none and is looked at again on the next tick, which costs one evaluation).
std::optional<Notification> DueReminder(AppContext& context, LocalTime now);

// Shows at once the next reminder the schedule would show: of the first day of at least
// the chosen class from the day it would remind of next (tomorrow with the evening's
// reminder or with reminders off; today with the morning's until today's has been
// shown), within a year. That day becomes the last reminded of, since every day before
// it is below the class. When no day within the year is, a notification says so.
void RemindNow(AppContext& context, Host& host);
