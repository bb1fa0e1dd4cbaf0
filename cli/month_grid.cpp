#include "cli/month_grid.h"

#include <array>
#include <string_view>

#include "calendar/day_facts.h"
#include "calendar/gregorian.h"
#include "calendar/names.h"
#include "cli/display_width.h"
#include "cli/palette.h"

namespace {

// Every cell is CellWidth columns wide; the day number takes the cell's columns 2
// and 3, so a two-character label sits centred under it from column 1 and a
// three-character one from column 0, as the widget moves longer labels left. A day's
// 休 or 班 takes columns 5 and 6, past the ] of a marked day.
constexpr int CellWidth = 8;
constexpr int HolidayColumn = 5;
constexpr int GridWidth = 7 * CellWidth;
constexpr uint32_t LightGrey = 0xD3D3D3;

// One output line under construction, with the column its end has reached.
struct Line {
    std::string& out;
    bool colour;
    int column = 0;
};

void PadTo(Line& line, int column) {
    for (; line.column < column; ++line.column) line.out += ' ';
}

void AppendRgb(std::string& out, uint32_t rgb) {
    out += std::to_string((rgb >> 16) & 0xFF);
    out += ';';
    out += std::to_string((rgb >> 8) & 0xFF);
    out += ';';
    out += std::to_string(rgb & 0xFF);
}

// Writes text, which takes width columns, at the line's end in argb (TerminalDefault:
// no colour of its own); black gets a light background so that it shows on a dark
// terminal.
void Put(Line& line, std::string_view text, int width, uint32_t argb) {
    uint32_t rgb = argb & 0xFFFFFF;
    const bool coloured = line.colour && argb != TerminalDefault;
    if (coloured) {
        line.out += "\x1b[38;2;";
        AppendRgb(line.out, rgb);
        if (rgb == 0) {
            line.out += ";48;2;";
            AppendRgb(line.out, LightGrey);
        }
        line.out += 'm';
    }
    line.out += text;
    if (coloured) line.out += "\x1b[0m";
    line.column += width;
}

void Put(Line& line, const StaticText& text, uint32_t argb) { Put(line, text.utf8(), DisplayWidth(text), argb); }

// ASCII text, one column a character.
void PutPlain(Line& line, std::string_view text) {
    line.out += text;
    line.column += int(text.size());
}

void PutPlain(Line& line, const StaticText& text) {
    line.out += text.utf8();
    line.column += DisplayWidth(text);
}

void EndLine(Line& line) {
    line.out += '\n';
    line.column = 0;
}

std::array<char, 2> TwoDigits(unsigned value) {
    return {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
}

void AppendCaption(Line& line, uint16_t year, uint16_t month) {
    constexpr int CaptionWidth = 10;  // 2017年02月: six digits and two wide characters
    PadTo(line, (GridWidth - CaptionWidth) / 2);
    const auto century = TwoDigits(year / 100), yearDigits = TwoDigits(year % 100), monthDigits = TwoDigits(month);
    PutPlain(line, std::string_view(century.data(), 2));
    PutPlain(line, std::string_view(yearDigits.data(), 2));
    PutPlain(line, Text<u"年">);
    PutPlain(line, std::string_view(monthDigits.data(), 2));
    PutPlain(line, Text<u"月">);
    EndLine(line);
}

// Each column's head keeps its weekday's colour wherever the week starts.
void AppendHeader(Line& line, int firstWeekday) {
    for (int c = 0; c < 7; ++c) {
        const int weekday = (firstWeekday + c) % 7;
        PadTo(line, c * CellWidth + 2);
        Put(line, WeekdayCharacter(weekday), Opaque(WeekdayHeaderColours[weekday]));
    }
    EndLine(line);
}

void AppendLegend(Line& line, bool tenFastDays, bool holidays) {
    PutPlain(line, Text<u"等级">);
    for (int severity = 0; severity < 8; ++severity) {
        // 白0 .. 红6, 黑7+
        std::string entry{SeverityNames[severity].utf8()};
        entry += static_cast<char>('0' + severity);
        if (severity == 7) entry += '+';
        PutPlain(line, " ");
        Put(line, entry, DisplayWidth(SeverityNames[severity]) + (severity == 7 ? 2 : 1),
            SeverityTerminalColour(severity));
    }
    if (holidays) {
        PutPlain(line, "  ");
        Put(line, Text<u"休">, Opaque(HolidayOffColour));
        PutPlain(line, Text<u" 假日 ">);
        Put(line, Text<u"班">, Opaque(HolidayWorkColour));
        PutPlain(line, Text<u" 调休">);
    }
    if (!tenFastDays) PutPlain(line, Text<u"  十斋日不计">);
    EndLine(line);
}

}  // namespace

void AppendMonthGrid(std::string& out, uint16_t year, uint16_t month, uint16_t markedDay, bool colour,
                     RuleOptions options, const HolidayTable* holidays, bool mondayFirst, DayLabels dayLabels) {
    Line line{out, colour};
    AppendCaption(line, year, month);
    const int weekStart = mondayFirst ? 1 : 0;
    AppendHeader(line, weekStart);

    const int monthDays = SolarMonthDays(year, month);
    const int firstColumnOfMonth = (WeekdayOf(year, month, 1) - weekStart + 7) % 7;
    DayLabelText labels[7];  // the label line of the week under construction
    bool anyHoliday = false;
    int day = 1;
    while (day <= monthDays) {
        int firstColumn = day == 1 ? firstColumnOfMonth : 0;
        int lastColumn = firstColumn;
        for (int c = firstColumn; c < 7 && day <= monthDays; ++c, ++day) {
            const DayFacts facts = FactsOf(SolarDate{year, month, static_cast<uint16_t>(day)}, dayLabels);
            const Verdict verdict = Evaluate(facts, options);
            bool marked = day == markedDay;
            PadTo(line, c * CellWidth + (marked ? 1 : 2));
            if (marked) PutPlain(line, "[");
            const auto digits = TwoDigits(unsigned(day));
            Put(line, std::string_view(digits.data(), 2), 2, SeverityTerminalColour(verdict.severityClass));
            if (marked) PutPlain(line, "]");
            if (const HolidayMark* holiday = holidays ? holidays->Find(facts.date) : nullptr) {
                PadTo(line, c * CellWidth + HolidayColumn);
                if (holiday->off) {
                    Put(line, Text<u"休">, Opaque(HolidayOffColour));
                } else {
                    Put(line, Text<u"班">, Opaque(HolidayWorkColour));
                }
                anyHoliday = true;
            }
            labels[c] = facts.label;
            lastColumn = c;
        }
        EndLine(line);
        for (int c = firstColumn; c <= lastColumn; ++c) {
            int indent = DisplayWidth(labels[c].text) > 4 ? 0 : 1;
            PadTo(line, c * CellWidth + indent);
            Put(line, labels[c].text, Opaque(LabelColour(labels[c].kind)));
        }
        EndLine(line);
    }
    AppendLegend(line, options.tenFastDays, anyHoliday);
}
