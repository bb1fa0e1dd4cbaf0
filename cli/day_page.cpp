#include "cli/day_page.h"

#include <string_view>

#include "cli/palette.h"
#include "cli/utf8.h"

namespace {

void AppendNumber(std::string& out, unsigned value, int width) {
    std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()); i < width; ++i) out += '0';
    out += digits;
}

void AppendText(std::string& out, std::u16string_view text) { AppendUtf8(out, text); }

// A line's head word and a blank, as in "节气 立春".
void AppendHead(std::string& out, std::u16string_view head) {
    AppendText(out, head);
    out += ' ';
}

}  // namespace

void AppendDayPage(std::string& out, const DayRecord& r) {
    AppendHead(out, u"公历");
    AppendNumber(out, r.date.year, 4);
    AppendText(out, u"年");
    AppendNumber(out, r.date.month, 2);
    AppendText(out, u"月");
    AppendNumber(out, r.date.day, 2);
    AppendText(out, u"日 ");
    AppendText(out, r.weekdayName);
    out += '\n';

    AppendHead(out, u"农历");
    AppendText(out, r.yearName);
    out += ' ';
    AppendText(out, LunarMonthText(r));
    out += ' ';
    AppendText(out, r.lunarDayName);
    out += '\n';

    AppendHead(out, u"干支");
    AppendText(out, r.sexagenaryDayName);
    out += '\n';

    AppendHead(out, u"节气");
    AppendText(out, r.termNumber != 0 ? r.termName : u"无");
    out += '\n';

    AppendHead(out, u"节日");
    if (r.lunarFestival.empty() && r.solarFestival.empty()) AppendText(out, u"无");
    AppendText(out, r.lunarFestival);
    if (!r.lunarFestival.empty() && !r.solarFestival.empty()) AppendText(out, u"、");
    AppendText(out, r.solarFestival);
    out += '\n';

    AppendHead(out, u"标签");
    AppendText(out, r.label.text);
    out += '\n';

    AppendHead(out, u"禁忌");
    if (r.hits.empty()) {
        AppendText(out, u"无");
    } else {
        out += std::to_string(r.hits.size());
        AppendText(out, u"条");
    }
    out += '\n';
    for (const RuleHit& hit : r.hits) {
        AppendText(out, u"  ● ");
        AppendText(out, hit.name);
        if (!hit.consequence.empty()) {
            out += "--";
            AppendText(out, hit.consequence);
        }
        out += '\n';
    }

    AppendHead(out, u"合计");
    out += std::to_string(r.total);
    AppendText(out, u"  等级 ");
    out += std::to_string(r.severity);
    out += ' ';
    AppendText(out, SeverityNames[r.severity]);
    out += '\n';

    AppendHead(out, u"十斋日");
    AppendText(out, r.tenFastDaysOn ? u"计入" : u"不计");
    out += '\n';
}

void AppendDaySummary(std::string& out, const DayRecord& r) {
    AppendNumber(out, r.date.year, 4);
    out += '-';
    AppendNumber(out, r.date.month, 2);
    out += '-';
    AppendNumber(out, r.date.day, 2);
    out += ' ';
    AppendText(out, r.weekdayName);
    out += ' ';
    AppendText(out, r.lunarMonthName);
    AppendText(out, r.lunarDayName);
    out += ' ';
    AppendText(out, r.label.text);
    out += ' ';
    out += std::to_string(r.total);
    out += ' ';
    AppendText(out, SeverityNames[r.severity]);
    out += '\n';
}
