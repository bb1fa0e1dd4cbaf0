// The iCalendar file of `veshtar ics`: one all-day event for every day of a range on
// which the chosen rule families give a verdict of at least the chosen severity, and
// when asked one for each period of official days off and of make-up working days.
#pragma once
#include <bitset>
#include <string>
#include <string_view>

#include "calendar/gregorian.h"
#include "calendar/holidays.h"
#include "cli/output.h"
#include "rules/verdict.h"

struct IcsOptions {
    int minSeverity = 1;                              // the lowest severity class exported, 1 to 7
    std::bitset<RuleFamilyCount> families{(1ull << RuleFamilyCount) - 1};  // bit i keeps RuleFamily i
    bool tenFastDays = true;                          // 十斋日 evaluated
    int alarmMinute = -1;                             // alarm on the day before, minutes after midnight; -1 for none
    bool abstinenceDays = true;                       // the events of the rules
    bool holidayPeriods = false;                      // the events of the days off and make-up working days
    DayLabels labels = DayLabels::Classic;            // the festivals named in the descriptions
};

// The options as the command line writes them, in a fixed order with the families in
// evaluation order ("--min-severity 3 --rules dog-days,xin-days --alarm 21:00"); empty
// for the defaults. It names the calendar, and its hash with the date makes each
// event's UID ("20170211-0123456789abcdef@veshtar"), so that a UID stays the same in
// every run and version for the same day and options: keep this form fixed. The
// holiday options are not in it: a holiday event's UID is its first day and kind
// ("holiday-20260215-off@veshtar"), whatever else is exported with it.
std::string OptionsText(const IcsOptions& options);

// Writes the calendar of the days from `from` to `to` (both included, from not after
// to). stamp is the DTSTAMP of every event ("20170211T083000Z"). The marks and
// periods come from holidays (nullptr: none). Stops early once a write has failed.
void WriteIcsCalendar(Output& output, SolarDate from, SolarDate to, const IcsOptions& options,
                      std::string_view stamp, std::string_view version, const HolidayTable* holidays);
