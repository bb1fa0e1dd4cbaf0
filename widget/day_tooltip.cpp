// The tooltip of a day cell: a small dark panel beside the cell with the day's whole
// entry, the Gregorian and lunar dates, the term and festivals, the official holiday,
// every rule hit with its consequence, and the total in its severity colour.
#include <algorithm>
#include <string>
#include <vector>

#include "widget/app_context.h"
#include "calendar/day_facts.h"
#include "calendar/names.h"
#include "rules/verdict.h"
#include "widget/draw_list.h"
#include "widget/month_layout.h"
#include "widget/month_view.h"
#include "widget/palette.h"
#include "widget/panels.h"
#include "calendar/zero_padded.h"

namespace {

constexpr int32_t Padding = 7;
constexpr int32_t Margin = 2;             // kept free between the panel and the frame's edges
constexpr int32_t SwatchSize = 11;

constexpr uint32_t TitleColour = 0xFFFFFF;
constexpr uint32_t LunarColour = 0xA8E8F8;     // the clock's
constexpr uint32_t HitColour = 0xFFE0A0;
constexpr uint32_t OffDayColour = 0xFF8080;    // a day off's line, the red of its chip made light

constexpr const char16_t* SeverityWords[8] = {u"正常", u"一级", u"二级", u"三级", u"四级", u"五级", u"六级", u"顶级"};

// One run of text on a line; a line's runs follow each other from the left.
struct Run {
    std::u16string text;
    uint32_t colour;
};

struct Line {
    TextStyle style;
    std::vector<Run> runs;
    bool swatch = false;  // a square of the total's colour before the runs
};

struct Entry {
    std::vector<Line> lines;
    uint32_t severityColour;  // of the total
};

// Widths are counted, not measured (the frame is built without a canvas): a Chinese
// character is about a pixel narrower than the cell height, an ASCII one half of that.
int32_t CountedWidth(TextStyle style, std::u16string_view text) {
    const int advance = StyleOf(style).cellHeight - 1;
    int32_t halves = 0;
    for (char16_t c : text) halves += c < 0x80 ? 1 : 2;
    return (halves * advance + 1) / 2;
}

int32_t LineWidth(const Line& line) {
    int32_t width = line.swatch ? SwatchSize + 5 : 0;
    for (const Run& run : line.runs) width += CountedWidth(line.style, run.text);
    return width;
}

int32_t LineHeight(const Line& line) { return StyleOf(line.style).cellHeight + 4; }

Entry EntryOf(const AppContext& context, SolarDate date) {
    const DayFacts facts = FactsOf(date, context.labels);
    const Verdict verdict = Evaluate(facts, RuleOptions{context.tenFastDaysOn});
    std::vector<Line> lines;

    std::u16string title = ZeroPadded(date.year, 4) + u"年" + ZeroPadded(date.month, 2) + u"月" +
                           ZeroPadded(date.day, 2) + u"日 ";
    title += WeekdayName(facts.weekday).utf16();
    lines.push_back({TextStyle::plain14, {{std::move(title), TitleColour}}});

    std::u16string lunar = u"农历";
    lunar += LunarYearName(facts.lunar.year).utf16();
    lunar += u" ";
    lunar += LunarMonthName(facts.lunar.month, facts.lunar.isLeapMonth).utf16();
    lunar += LunarDayName(facts.lunar.day).utf16();
    lunar += u" ";
    lunar += SexagenaryDayName(facts.dayIndex).utf16();
    lines.push_back({TextStyle::plain12, {{std::move(lunar), LunarColour}}});

    Line marks{TextStyle::plain12, {}};
    auto mark = [&](std::u16string_view name, uint32_t colour) {
        if (name.empty()) return;
        if (!marks.runs.empty()) marks.runs.push_back({u"  ", colour});
        marks.runs.push_back({std::u16string(name), colour});
    };
    mark(SolarTermName(facts.termNumber), LabelColour(DayLabelKind::solarTerm));
    mark(facts.solarFestival, LabelColour(DayLabelKind::festival));
    mark(facts.lunarFestival, LabelColour(DayLabelKind::festival));
    if (!marks.runs.empty()) lines.push_back(std::move(marks));
    if (const HolidayMark* holiday = HolidayMarkOf(context, date)) {
        lines.push_back({TextStyle::plain12, {{HolidayLine(*holiday), holiday->off ? OffDayColour : TitleColour}}});
    }

    // One text a hit, so that the consequence follows the name without a counted gap.
    for (const RuleHit& hit : verdict.Hits()) {
        std::u16string text = u"●";
        text += hit.name.utf16();
        if (!hit.consequence.empty()) {
            text += u"--";
            text += hit.consequence.utf16();
        }
        lines.push_back({TextStyle::plain12, {{std::move(text), HitColour}}});
    }
    if (verdict.count == 0) lines.push_back({TextStyle::plain12, {{u"无禁忌", TitleColour}}});

    const int severity = verdict.severityClass;
    lines.push_back({TextStyle::plain12,
                     {{u"合计 " + ZeroPadded(verdict.total, 1) + u" ", TitleColour},
                      {SeverityWords[severity], severity == 7 ? TitleColour : SeverityColours[severity]}},
                     true});
    return Entry{std::move(lines), SeverityColours[severity]};
}

}  // namespace

void DrawDayTooltip(const AppContext& context, DrawList& frame) {
    const MonthGrid grid = DisplayedMonthGrid(context);
    const uint16_t day = context.tooltipDay;
    if (day < 1 || day > grid.monthDays) return;
    const Entry entry = EntryOf(context, SolarDate{context.displayYear, context.displayMonth, day});
    const std::vector<Line>& lines = entry.lines;

    int32_t width = 0, height = 0;
    for (const Line& line : lines) {
        width = std::max(width, LineWidth(line));
        height += LineHeight(line);
    }
    width = std::min(width + 2 * Padding, FrameWidth - 2 * Margin);
    height = std::min(height + 2 * Padding - 4, FrameHeight - 2 * Margin);

    // Below the cell, or above it where the frame has no room below; centred on it and
    // kept inside the frame.
    const Rect cell = CellRectOf(grid, day);
    int32_t top = cell.bottom + Margin;
    if (top + height > FrameHeight - Margin) top = std::max(Margin, cell.top - Margin - height);
    const int32_t left =
        std::clamp((cell.left + cell.right) / 2 - width / 2, Margin, FrameWidth - Margin - width);

    const Rect panel{left, top, left + width, top + height};
    DrawFloatingPanel(frame, panel);

    int32_t y = top + Padding;
    for (const Line& line : lines) {
        int32_t x = left + Padding;
        if (line.swatch) {
            const int32_t swatchTop = y + (StyleOf(line.style).cellHeight - SwatchSize) / 2 + 1;
            DrawSwatch(frame, Rect{x, swatchTop, x + SwatchSize, swatchTop + SwatchSize}, entry.severityColour);
            x += SwatchSize + 5;
        }
        for (const Run& run : line.runs) {
            DrawGlassText(frame, line.style, run.text, run.colour, static_cast<float>(x), static_cast<float>(y));
            x += CountedWidth(line.style, run.text);
        }
        y += LineHeight(line);
    }
}
