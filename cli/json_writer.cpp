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

// Appends a literal; its length is known at compile time.
template <size_t N>
void Put(std::string& out, const char (&text)[N]) {
    out.append(text, N - 1);
}

void AppendBool(std::string& out, bool value) {
    if (value) {
        Put(out, "true");
    } else {
        Put(out, "false");
    }
}

}  // namespace

void AppendJsonString(std::string& out, std::u16string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    // A UTF-16 unit takes at most six bytes here (\u001f), so the room is reserved
    // once and written without checks.
    const size_t start = out.size();
    out.resize(start + 6 * text.size() + 2);
    char* p = out.data() + start;
    *p++ = '"';
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= 0x80) {
            size_t units = 1;
            while (i + units < text.size() && text[i + units] >= 0x80) ++units;
            p = PutUtf8(p, text.substr(i, units));
            i += units - 1;
            continue;
        }
        if (c >= 0x20 && c != u'"' && c != u'\\') {
            *p++ = static_cast<char>(c);
            continue;
        }
        *p++ = '\\';
        switch (c) {
            case u'"': *p++ = '"'; break;
            case u'\\': *p++ = '\\'; break;
            case u'\n': *p++ = 'n'; break;
            case u'\r': *p++ = 'r'; break;
            case u'\t': *p++ = 't'; break;
            case u'\b': *p++ = 'b'; break;
            case u'\f': *p++ = 'f'; break;
            default:
                *p++ = 'u';
                *p++ = '0';
                *p++ = '0';
                *p++ = Hex[c >> 4];
                *p++ = Hex[c & 0xF];
        }
    }
    *p++ = '"';
    out.resize(static_cast<size_t>(p - out.data()));
}

void AppendDayJson(std::string& out, const DayRecord& r) {
    Put(out, "{\"date\":\"");
    AppendPadded(out, r.date.year, 4);
    out += '-';
    AppendPadded(out, r.date.month, 2);
    out += '-';
    AppendPadded(out, r.date.day, 2);
    Put(out, "\",\"weekday\":");
    AppendNumber(out, r.weekday);

    Put(out, ",\"lunar\":{\"year\":");
    AppendNumber(out, r.lunar.year);
    Put(out, ",\"month\":");
    AppendNumber(out, r.lunar.month);
    Put(out, ",\"day\":");
    AppendNumber(out, r.lunar.day);
    Put(out, ",\"leap\":");
    AppendBool(out, r.lunar.isLeapMonth);
    Put(out, ",\"monthDays\":");
    AppendNumber(out, r.lunarMonthDays);

    Put(out, "},\"names\":{\"weekday\":");
    AppendJsonString(out, r.weekdayName);
    Put(out, ",\"lunarMonth\":");
    AppendJsonString(out, r.lunarMonthName);
    Put(out, ",\"lunarDay\":");
    AppendJsonString(out, r.lunarDayName);
    Put(out, ",\"year\":");
    AppendJsonString(out, r.yearName);
    Put(out, ",\"sexagenaryDay\":");
    AppendJsonString(out, r.sexagenaryDayName);

    Put(out, "},\"term\":");
    if (r.termNumber == 0) {
        Put(out, "null");
    } else {
        Put(out, "{\"number\":");
        AppendNumber(out, r.termNumber);
        Put(out, ",\"name\":");
        AppendJsonString(out, r.termName);
        out += '}';
    }

    Put(out, ",\"festivals\":[");
    if (!r.lunarFestival.empty()) AppendJsonString(out, r.lunarFestival);
    if (!r.solarFestival.empty()) {
        if (!r.lunarFestival.empty()) out += ',';
        AppendJsonString(out, r.solarFestival);
    }

    Put(out, "],\"label\":{\"text\":");
    AppendJsonString(out, r.label.text);
    Put(out, ",\"kind\":\"");
    out += KindName(r.label.kind);

    Put(out, "\"},\"hits\":[");
    for (size_t i = 0; i < r.hits.size(); ++i) {
        if (i != 0) out += ',';
        Put(out, "{\"name\":");
        AppendJsonString(out, r.hits[i].name);
        Put(out, ",\"consequence\":");
        AppendJsonString(out, r.hits[i].consequence);
        out += '}';
    }

    Put(out, "],\"total\":");
    AppendNumber(out, r.total);
    Put(out, ",\"severity\":");
    AppendNumber(out, r.severity);
    Put(out, ",\"tenFastDays\":");
    AppendBool(out, r.tenFastDaysOn);
    Put(out, "}\n");
}
