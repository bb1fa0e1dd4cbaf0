#include "cli/day_page.h"

#include <string_view>

#include "calendar/names.h"
#include "calendar/zero_padded.h"
#include "cli/palette.h"

namespace {

void AppendText(std::string& out, const StaticText& text) { out += text.utf8(); }

// A line's head word and a blank, as in "节气 立春".
void AppendHead(std::string& out, std::string_view head) {
    out += head;
    out += ' ';
}

void AppendDate(std::string& out, const SolarDate& date, std::string_view yearMark, std::string_view monthMark,
                std::string_view dayMark) {
    PutZeroPadded(std::back_inserter(out), date.year, 4);
    out += yearMark;
    PutZeroPadded(std::back_inserter(out), date.month, 2);
    out += monthMark;
    PutZeroPadded(std::back_inserter(out), date.day, 2);
    out += dayMark;
}

}  // namespace

void AppendDayPage(std::string& out, const DayRecord& r) {
    const DayFacts& f = r.facts;
    AppendHead(out, "公历");
    AppendDate(out, f.date, "年", "月", "日 ");
    AppendText(out, WeekdayName(f.weekday));
    out += '\n';

    AppendHead(out, "农历");
    AppendText(out, LunarYearName(f.lunar.year));
    out += ' ';
    AppendText(out, LunarMonthText(f.lunar.month, f.lunar.isLeapMonth, f.lunarMonthDays));
    out += ' ';
    AppendText(out, LunarDayName(f.lunar.day));
    out += '\n';

    AppendHead(out, "干支");
    AppendText(out, SexagenaryDayName(f.dayIndex));
    out += '\n';

    AppendHead(out, "节气");
    out += f.termNumber != 0 ? SolarTermName(f.termNumber).utf8() : "无";
    out += '\n';

    AppendHead(out, "节日");
    if (f.lunarFestival.empty() && f.solarFestival.empty()) out += "无";
    AppendText(out, f.lunarFestival);
    if (!f.lunarFestival.empty() && !f.solarFestival.empty()) out += "、";
    AppendText(out, f.solarFestival);
    out += '\n';

    // Only a marked day gets the line: an ordinary day, and every day of a year
    // without a list, have none.
    if (r.holiday) {
        AppendHead(out, r.holiday->off ? "假日" : "调休");
        AppendUtf8(out, r.holiday->name);
        out += r.holiday->off ? " 休\n" : " 班\n";
    }

    AppendHead(out, "标签");
    AppendText(out, f.label.text);
    out += '\n';

    AppendHead(out, "禁忌");
    if (r.verdict.count == 0) {
        out += "无";
    } else {
        out += std::to_string(r.verdict.count);
        out += "条";
    }
    out += '\n';
    for (const RuleHit& hit : r.verdict.Hits()) {
        out += "  ● ";
        AppendText(out, hit.name);
        if (!hit.consequence.empty()) {
            out += "--";
            AppendText(out, hit.consequence);
        }
        out += '\n';
    }

    AppendHead(out, "合计");
    out += std::to_string(r.verdict.total);
    out += "  等级 ";
    out += std::to_string(r.verdict.severityClass);
    out += ' ';
    AppendText(out, SeverityNames[r.verdict.severityClass]);
    out += '\n';

    AppendHead(out, "十斋日");
    out += r.options.tenFastDays ? "计入" : "不计";
    out += '\n';
}

void AppendDaySummary(std::string& out, const DayRecord& r) {
    const DayFacts& f = r.facts;
    AppendDate(out, f.date, "-", "-", " ");
    AppendText(out, WeekdayName(f.weekday));
    out += ' ';
    AppendText(out, LunarMonthName(f.lunar.month, f.lunar.isLeapMonth));
    AppendText(out, LunarDayName(f.lunar.day));
    out += ' ';
    AppendText(out, f.label.text);
    out += ' ';
    out += std::to_string(r.verdict.total);
    out += ' ';
    AppendText(out, SeverityNames[r.verdict.severityClass]);
    if (r.holiday) {
        out += ' ';
        AppendUtf8(out, r.holiday->name);
        out += r.holiday->off ? " 休" : " 班";
    }
    out += '\n';
}
