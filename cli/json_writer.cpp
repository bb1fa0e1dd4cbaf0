#include "cli/json_writer.h"

#include <charconv>

#include "cli/utf8.h"

namespace {

void AppendNumber(std::string& out, long value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// Appends value with at least width digits, zeros in front.
void AppendPadded(std::string& out, unsigned value, int width) {
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = count; i < width; ++i) out += '0';
    while (count > 0) out += digits[--count];
}

std::string_view KindName(DayLabelKind kind) {
    switch (kind) {
        case DayLabelKind::festival: return "festival";
        case DayLabelKind::solarTerm: return "solarTerm";
        case DayLabelKind::plain: break;
    }
    return "plain";
}

void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

}  // namespace

void AppendJsonString(std::string& out, std::u16string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    size_t plainStart = 0;
    auto flushPlain = [&](size_t end) {
        AppendUtf8(out, text.substr(plainStart, end - plainStart));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= 0x20 && c != u'"' && c != u'\\') continue;
        flushPlain(i);
        plainStart = i + 1;
        switch (c) {
            case u'"': out += "\\\""; break;
            case u'\\': out += "\\\\"; break;
            case u'\n': out += "\\n"; break;
            case u'\r': out += "\\r"; break;
            case u'\t': out += "\\t"; break;
            case u'\b': out += "\\b"; break;
            case u'\f': out += "\\f"; break;
            default:
                out += "\\u00";
                out += Hex[c >> 4];
                out += Hex[c & 0xF];
        }
    }
    flushPlain(text.size());
    out += '"';
}

void AppendDayJson(std::string& out, const DayRecord& r) {
    out += "{\"date\":\"";
    AppendPadded(out, r.date.year, 4);
    out += '-';
    AppendPadded(out, r.date.month, 2);
    out += '-';
    AppendPadded(out, r.date.day, 2);
    out += "\",\"weekday\":";
    AppendNumber(out, r.weekday);

    out += ",\"lunar\":{\"year\":";
    AppendNumber(out, r.lunar.year);
    out += ",\"month\":";
    AppendNumber(out, r.lunar.month);
    out += ",\"day\":";
    AppendNumber(out, r.lunar.day);
    out += ",\"leap\":";
    AppendBool(out, r.lunar.isLeapMonth);
    out += ",\"monthDays\":";
    AppendNumber(out, r.lunarMonthDays);

    out += "},\"names\":{\"weekday\":";
    AppendJsonString(out, r.weekdayName);
    out += ",\"lunarMonth\":";
    AppendJsonString(out, r.lunarMonthName);
    out += ",\"lunarDay\":";
    AppendJsonString(out, r.lunarDayName);
    out += ",\"year\":";
    AppendJsonString(out, r.yearName);
    out += ",\"sexagenaryDay\":";
    AppendJsonString(out, r.sexagenaryDayName);

    out += "},\"term\":";
    if (r.termNumber == 0) {
        out += "null";
    } else {
        out += "{\"number\":";
        AppendNumber(out, r.termNumber);
        out += ",\"name\":";
        AppendJsonString(out, r.termName);
        out += '}';
    }

    out += ",\"festivals\":[";
    if (!r.lunarFestival.empty()) AppendJsonString(out, r.lunarFestival);
    if (!r.solarFestival.empty()) {
        if (!r.lunarFestival.empty()) out += ',';
        AppendJsonString(out, r.solarFestival);
    }

    out += "],\"label\":{\"text\":";
    AppendJsonString(out, r.label.text);
    out += ",\"kind\":\"";
    out += KindName(r.label.kind);

    out += "\"},\"hits\":[";
    for (size_t i = 0; i < r.hits.size(); ++i) {
        if (i != 0) out += ',';
        out += "{\"name\":";
        AppendJsonString(out, r.hits[i].name);
        out += ",\"consequence\":";
        AppendJsonString(out, r.hits[i].consequence);
        out += '}';
    }

    out += "],\"total\":";
    AppendNumber(out, r.total);
    out += ",\"severity\":";
    AppendNumber(out, r.severity);
    out += ",\"tenFastDays\":";
    AppendBool(out, r.tenFastDaysOn);
    out += "}\n";
}
