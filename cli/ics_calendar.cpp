#include "cli/ics_calendar.h"

#include <cstdio>

#include "calendar/day_facts.h"
#include "calendar/names.h"
#include "calendar/solar_terms.h"
#include "calendar/utf8.h"
#include "calendar/zero_padded.h"
#include "cli/holiday_periods.h"
#include "cli/ics_text.h"
#include "cli/palette.h"

namespace {

constexpr std::string_view CalendarName = "Veshtar 戒期";
constexpr std::string_view HolidayCalendarName = "Veshtar 假日";
constexpr std::string_view HitSeparator = "、";

// "20170211": written digit by digit, since every event takes two.
std::string DateValue(SolarDate date) {
    std::string text(8, '0');
    for (int i = 3, year = date.year; i >= 0; --i, year /= 10) text[i] = char('0' + year % 10);
    text[4] = char('0' + date.month / 10);
    text[5] = char('0' + date.month % 10);
    text[6] = char('0' + date.day / 10);
    text[7] = char('0' + date.day % 10);
    return text;
}

// FNV-1a, 64 bits: a fixed function, so that a UID never changes between versions.
uint64_t Fnv1a(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325u;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3u;
    }
    return hash;
}

// The verdict kept to the chosen families: their hits, with their total and its class.
Verdict KeepFamilies(const Verdict& verdict, const std::bitset<RuleFamilyCount>& families) {
    Verdict kept;
    for (const RuleHit& hit : verdict.Hits()) {
        if (!families.test(static_cast<size_t>(hit.family))) continue;
        kept.hits[kept.count++] = hit;
        kept.total = static_cast<uint16_t>(kept.total + hit.weight);
    }
    kept.severityClass = SeverityClass(kept.total);
    return kept;
}

// Lines are composed unfolded in line, then folded into the output.
struct EventWriter {
    std::string& out;
    std::string line;

    void Raw(std::string_view name, std::string_view value) {
        line.assign(name);
        line += ':';
        line += value;
        AppendFoldedLine(out, line);
    }
    void Text(std::string_view name, std::string_view text) {
        line.assign(name);
        line += ':';
        AppendIcsText(line, text);
        AppendFoldedLine(out, line);
    }
};

// The characters (code points) of UTF-8 text.
size_t CharacterCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// What a phone's month view shows of a day: the severity class and total, then the
// rules' names ("黑·9 三辛日、晦日、十斋日"), whole names only, cut with an ellipsis
// after SummaryCharacters. The almanac's entry for the lunar day is named by that day
// (农历十二月廿九日), which the calendar shows anyway: it counts in the total but is
// named only when it is the day's one rule, by its family (农历日). The description
// keeps every rule.
constexpr size_t SummaryCharacters = 16;

std::string Summary(const Verdict& verdict) {
    std::string summary{SeverityNames[verdict.severityClass].utf8()};
    summary += "·" + std::to_string(verdict.total) + " ";
    const size_t head = summary.size();
    size_t characters = CharacterCount(summary);
    for (const RuleHit& hit : verdict.Hits()) {
        if (hit.family == RuleFamily::monthlyDays && verdict.count > 1) continue;
        const std::string_view name =
            hit.family == RuleFamily::monthlyDays ? NameOf(hit.family).chinese.utf8() : hit.name.utf8();
        const std::string_view separator = summary.size() == head ? "" : HitSeparator;
        const size_t more = CharacterCount(separator) + CharacterCount(name);
        if (characters + more > SummaryCharacters) return summary + "…";
        summary += separator;
        summary += name;
        characters += more;
    }
    return summary;
}

// Each hit on its own line with its consequence, then the lunar date, the term, the
// festivals and the holiday mark of the day.
std::string Description(const Verdict& verdict, const DayFacts& facts, const HolidayMark* holiday) {
    std::string text;
    for (const RuleHit& hit : verdict.Hits()) {
        text += hit.name.utf8();
        if (!hit.consequence.empty()) {
            text += "：";
            text += hit.consequence.utf8();
        }
        text += '\n';
    }
    text += "农历";
    text += LunarYearName(facts.lunar.year).utf8();
    text += LunarMonthName(facts.lunar.month, facts.lunar.isLeapMonth).utf8();
    text += LunarDayName(facts.lunar.day).utf8();
    if (facts.termNumber != 0) {
        text += "\n节气：";
        text += SolarTermName(facts.termNumber).utf8();
    }
    if (!facts.lunarFestival.empty() || !facts.solarFestival.empty()) {
        text += "\n节日：";
        text += facts.lunarFestival.utf8();
        if (!facts.lunarFestival.empty() && !facts.solarFestival.empty()) text += HitSeparator;
        text += facts.solarFestival.utf8();
    }
    if (holiday) {
        text += holiday->off ? "\n假日：" : "\n调休：";
        AppendUtf8(text, holiday->name);
        text += holiday->off ? " 休" : " 班";
    }
    return text;
}

// "2026-02-14 星期六".
std::string DayText(int32_t dayNumber) {
    const SolarDate date = SolarFromDayNumber(dayNumber);
    return IsoDateText(date) + " " + std::string(WeekdayName(WeekdayOf(date.year, date.month, date.day)).utf8());
}

// A period off: its days and the make-up working days of its holiday. A period of
// make-up working days: its days.
std::string PeriodDescription(const HolidayPeriod& period) {
    const std::string name = ToUtf8(period.name);
    std::string text = name + (period.off ? "放假 " : "调休上班 ") + DayText(period.start);
    if (period.end != period.start) text += " 至 " + DayText(period.end);
    if (period.off) text += "，共 " + std::to_string(period.end - period.start + 1) + " 天";
    for (size_t i = 0; i < period.workdays.size(); ++i) {
        text += i == 0 ? "\n调休上班 " : std::string(HitSeparator);
        text += DayText(period.workdays[i]);
    }
    return text;
}

// The families of the hits, each a TEXT value of the list.
std::string Categories(const Verdict& verdict) {
    std::string list;
    for (const RuleHit& hit : verdict.Hits()) {
        if (!list.empty()) list += ',';
        AppendIcsText(list, NameOf(hit.family).chinese.utf8());
    }
    return list;
}

// An all-day event starts at local midnight of its day. A duration's days are nominal
// (they follow the local clock), its hours exact, and it can only subtract: midnight of
// the day before is "-P1D" on either side of a daylight-saving change; any other minute m
// of that day is 24 hours less m minutes earlier, an hour off in a calendar that counts
// the hours exactly when the clocks change between m and midnight. A trigger at a fixed
// time is UTC only: it would tie the file to the zone of the machine that wrote it.
std::string AlarmTrigger(int alarmMinute) {
    if (alarmMinute == 0) return "-P1D";
    const int before = 24 * 60 - alarmMinute;
    std::string trigger = "-PT";
    if (before / 60 != 0) trigger += std::to_string(before / 60) + "H";
    if (before % 60 != 0) trigger += std::to_string(before % 60) + "M";
    return trigger;
}

// What every event of one calendar shares.
struct EventCommon {
    std::string uidTail;  // after the date: the hash of the options
    std::string_view stamp;
    int alarmMinute;
};

void WriteEvent(EventWriter& writer, const DayFacts& facts, const Verdict& verdict, const HolidayMark* holiday,
                const EventCommon& common) {
    const std::string summary = Summary(verdict);
    writer.Raw("BEGIN", "VEVENT");
    writer.Raw("UID", DateValue(facts.date) + common.uidTail);
    writer.Raw("DTSTAMP", common.stamp);
    writer.Raw("DTSTART;VALUE=DATE", DateValue(facts.date));
    writer.Raw("DTEND;VALUE=DATE", DateValue(SolarFromDayNumber(facts.dayNumber + 1)));
    writer.Text("SUMMARY", summary);
    writer.Text("DESCRIPTION", Description(verdict, facts, holiday));
    writer.Raw("CATEGORIES", Categories(verdict));
    writer.Raw("TRANSP", "TRANSPARENT");
    if (common.alarmMinute >= 0) {
        writer.Raw("BEGIN", "VALARM");
        writer.Raw("ACTION", "DISPLAY");
        writer.Text("DESCRIPTION", summary);
        writer.Raw("TRIGGER", AlarmTrigger(common.alarmMinute));
        writer.Raw("END", "VALARM");
    }
    writer.Raw("END", "VEVENT");
}

// One all-day event over the period's days in the range: "春节 休", "春节 调休上班".
void WritePeriodEvent(EventWriter& writer, const HolidayPeriod& period, std::string_view stamp) {
    writer.Raw("BEGIN", "VEVENT");
    writer.Raw("UID", "holiday-" + DateValue(SolarFromDayNumber(period.start)) + (period.off ? "-off" : "-work") +
                          "@veshtar");
    writer.Raw("DTSTAMP", stamp);
    writer.Raw("DTSTART;VALUE=DATE", DateValue(SolarFromDayNumber(period.first)));
    writer.Raw("DTEND;VALUE=DATE", DateValue(SolarFromDayNumber(period.last + 1)));
    writer.Text("SUMMARY", ToUtf8(period.name) + (period.off ? " 休" : " 调休上班"));
    writer.Text("DESCRIPTION", PeriodDescription(period));
    writer.Raw("CATEGORIES", period.off ? "假日" : "调休");
    writer.Raw("TRANSP", "TRANSPARENT");
    writer.Raw("END", "VEVENT");
}

}  // namespace

std::string OptionsText(const IcsOptions& options) {
    std::string text;
    auto add = [&text](std::string_view part) {
        if (!text.empty()) text += ' ';
        text += part;
    };
    if (options.minSeverity != 1) add("--min-severity " + std::to_string(options.minSeverity));
    if (!options.families.all()) {
        std::string list;
        for (size_t i = 0; i < RuleFamilyCount; ++i) {
            if (!options.families.test(i)) continue;
            if (!list.empty()) list += ',';
            list += NameOf(static_cast<RuleFamily>(i)).ascii;
        }
        add("--rules " + list);
    }
    if (!options.tenFastDays) add("--no-ten-fast-days");
    if (options.alarmMinute >= 0) {
        add("--alarm " + ZeroPadded<std::string>(options.alarmMinute / 60, 2) + ":" +
            ZeroPadded<std::string>(options.alarmMinute % 60, 2));
    }
    return text;
}

void WriteIcsCalendar(Output& output, SolarDate from, SolarDate to, const IcsOptions& options,
                      std::string_view stamp, std::string_view version, const HolidayTable* holidays) {
    EventWriter writer{output.buffer, {}};
    const std::string optionsText = OptionsText(options);
    char hash[40];
    std::snprintf(hash, sizeof hash, "-%016llx@veshtar", static_cast<unsigned long long>(Fnv1a(optionsText)));
    const EventCommon common{hash, stamp, options.alarmMinute};
    writer.Raw("BEGIN", "VCALENDAR");
    writer.Raw("VERSION", "2.0");
    writer.Raw("PRODID", "-//Veshtar//veshtar " + std::string(version) + "//ZH");
    writer.Raw("CALSCALE", "GREGORIAN");
    // A subscribed calendar is fetched again daily, to follow a file regenerated daily.
    writer.Raw("REFRESH-INTERVAL;VALUE=DURATION", "P1D");
    writer.Raw("X-PUBLISHED-TTL", "P1D");
    if (!options.abstinenceDays) {
        writer.Text("X-WR-CALNAME", HolidayCalendarName);
    } else {
        writer.Text("X-WR-CALNAME",
                    optionsText.empty() ? std::string(CalendarName) : std::string(CalendarName) + " " + optionsText);
    }

    const RuleOptions rules{.tenFastDays = options.tenFastDays};
    const int32_t last = DayNumber(to.year, to.month, to.day);
    for (int32_t n = DayNumber(from.year, from.month, from.day); options.abstinenceDays && n <= last; ++n) {
        const DayFacts facts = FactsOf(SolarFromDayNumber(n), options.labels);
        const Verdict verdict = KeepFamilies(Evaluate(facts, rules), options.families);
        if (verdict.count == 0 || verdict.severityClass < options.minSeverity) continue;
        WriteEvent(writer, facts, verdict, holidays ? holidays->Find(facts.date) : nullptr, common);
        FlushWhenFull(output);
        if (output.error != 0) return;  // the disk is full or the reader has gone
    }
    if (options.holidayPeriods && holidays) {
        for (const HolidayPeriod& period : HolidayPeriods(*holidays, from, to)) WritePeriodEvent(writer, period, stamp);
    }
    writer.Raw("END", "VCALENDAR");
}
