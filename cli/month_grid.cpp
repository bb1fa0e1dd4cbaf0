#include "cli/month_grid.h"

#include <string_view>

#include "app/app_context.h"
#include "calendar/gregorian.h"
#include "cli/day_record.h"
#include "cli/palette.h"
#include "cli/utf8.h"

namespace {

// Every cell is CellWidth columns wide; the day number takes the cell's columns 2
// and 3, so a two-character label sits centred under it from column 1 and a
// three-character one from column 0, as the widget moves longer labels left.
constexpr int CellWidth = 8;
constexpr int GridWidth = 7 * CellWidth;
constexpr uint32_t LightGrey = 0xD3D3D3;

constexpr std::u16string_view WeekdayHeader[7] = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};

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

// Writes text at the line's end in argb; black gets a light background so that it
// shows on a dark terminal.
void Put(Line& line, std::u16string_view text, uint32_t argb) {
    uint32_t rgb = argb & 0xFFFFFF;
    if (line.colour) {
        line.out += "\x1b[38;2;";
        AppendRgb(line.out, rgb);
        if (rgb == 0) {
            line.out += ";48;2;";
            AppendRgb(line.out, LightGrey);
        }
        line.out += 'm';
    }
    AppendUtf8(line.out, text);
    if (line.colour) line.out += "\x1b[0m";
    line.column += DisplayWidth(text);
}

void PutPlain(Line& line, std::u16string_view text) {
    AppendUtf8(line.out, text);
    line.column += DisplayWidth(text);
}

void EndLine(Line& line) {
    line.out += '\n';
    line.column = 0;
}

std::u16string TwoDigits(unsigned value) {
    return {static_cast<char16_t>(u'0' + value / 10 % 10), static_cast<char16_t>(u'0' + value % 10)};
}

void AppendCaption(Line& line, uint16_t year, uint16_t month) {
    std::u16string caption = TwoDigits(year / 100) + TwoDigits(year % 100) + u"年" +
                             TwoDigits(month) + u"月";
    PadTo(line, (GridWidth - DisplayWidth(caption)) / 2);
    PutPlain(line, caption);
    EndLine(line);
}

void AppendHeader(Line& line) {
    for (int c = 0; c < 7; ++c) {
        PadTo(line, c * CellWidth + 2);
        Put(line, WeekdayHeader[c], Opaque(WeekdayHeaderColours[c]));
    }
    EndLine(line);
}

void AppendLegend(Line& line, bool tenFastDaysOn) {
    PutPlain(line, u"等级");
    for (int severity = 0; severity < 8; ++severity) {
        std::u16string entry = std::u16string(SeverityNames[severity]) +
                               static_cast<char16_t>(u'0' + severity);
        if (severity == 7) entry += u'+';
        PutPlain(line, u" ");
        Put(line, entry, Opaque(SeverityColours[severity]));
    }
    if (!tenFastDaysOn) PutPlain(line, u"  十斋日不计");
    EndLine(line);
}

}  // namespace

void AppendMonthGrid(std::string& out, AppContext& context, uint16_t year, uint16_t month,
                     uint16_t markedDay, bool colour) {
    Line line{out, colour};
    AppendCaption(line, year, month);
    AppendHeader(line);

    const int monthDays = SolarMonthDays(year, month);
    const int firstWeekday = WeekdayOf(year, month, 1);
    DayRecord record;
    std::u16string labels[7];  // the label line of the week under construction
    DayLabelKind kinds[7]{};
    int day = 1;
    while (day <= monthDays) {
        int firstColumn = day == 1 ? firstWeekday : 0;
        int lastColumn = firstColumn;
        for (int c = firstColumn; c < 7 && day <= monthDays; ++c, ++day) {
            ComputeDayRecord(context, SolarDate{year, month, static_cast<uint16_t>(day)}, record);
            bool marked = day == markedDay;
            PadTo(line, c * CellWidth + (marked ? 1 : 2));
            if (marked) PutPlain(line, u"[");
            Put(line, TwoDigits(day), Opaque(SeverityColours[record.severity]));
            if (marked) PutPlain(line, u"]");
            labels[c] = record.label.text;
            kinds[c] = record.label.kind;
            lastColumn = c;
        }
        EndLine(line);
        for (int c = firstColumn; c <= lastColumn; ++c) {
            int indent = DisplayWidth(labels[c]) > 4 ? 0 : 1;
            PadTo(line, c * CellWidth + indent);
            Put(line, labels[c], Opaque(LabelColour(kinds[c])));
        }
        EndLine(line);
    }
    AppendLegend(line, context.tenFastDaysOn != 0);
}
