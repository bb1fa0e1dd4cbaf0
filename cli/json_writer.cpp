#include "cli/json_writer.h"

#include <charconv>

#include "cli/utf8.h"

namespace {

// The object is written through a cursor into room reserved once per record: the
// fixed keys and numbers take well under FixedBytes, and a UTF-16 unit at most six
// bytes (\u001f; a Chinese character takes three).
constexpr size_t FixedBytes = 512;
constexpr size_t MostBytesPerUnit = 6;

template <size_t N>
char* Put(char* p, const char (&text)[N]) {
    for (size_t i = 0; i + 1 < N; ++i) *p++ = text[i];
    return p;
}

char* PutNumber(char* p, long value) { return std::to_chars(p, p + 24, value).ptr; }

// value with exactly width digits, zeros in front (dates of years 1901 to 2050).
char* PutPadded(char* p, unsigned value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        p[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return p + width;
}

char* PutBool(char* p, bool value) { return value ? Put(p, "true") : Put(p, "false"); }

char* PutKindName(char* p, DayLabelKind kind) {
    switch (kind) {
        case DayLabelKind::festival: return Put(p, "festival");
        case DayLabelKind::solarTerm: return Put(p, "solarTerm");
        case DayLabelKind::plain: break;
    }
    return Put(p, "plain");
}

bool IsSurrogatePair(std::u16string_view text, size_t i) {
    return text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
           text[i + 1] <= 0xDFFF;
}

// The text as a JSON string, quotes included, in UTF-8: one pass, escapes for what
// JSON requires, the rest of the ASCII range as it is.
char* PutJsonString(char* p, std::u16string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    *p++ = '"';
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {  // a Chinese character, most of the text
            *p++ = static_cast<char>(0xE0 | (c >> 12));
            *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *p++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c >= 0x80) {
            const size_t units = IsSurrogatePair(text, i) ? 2 : 1;
            p = PutUtf8(p, text.substr(i, units));
            i += units - 1;
        } else if (c >= 0x20 && c != u'"' && c != u'\\') {
            *p++ = static_cast<char>(c);
        } else {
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
                    p = Put(p, "u00");
                    *p++ = Hex[c >> 4];
                    *p++ = Hex[c & 0xF];
            }
        }
    }
    *p++ = '"';
    return p;
}

size_t TextUnits(const DayRecord& r) {
    size_t units = r.weekdayName.size() + r.lunarMonthName.size() + r.lunarDayName.size() + r.yearName.size() +
                   r.sexagenaryDayName.size() + r.termName.size() + r.lunarFestival.size() +
                   r.solarFestival.size() + r.label.text.size();
    for (const RuleHit& hit : r.hits) units += hit.name.size() + hit.consequence.size() + 32;  // and its keys
    return units;
}

}  // namespace

void AppendJsonString(std::string& out, std::u16string_view text) {
    const size_t start = out.size();
    out.resize(start + MostBytesPerUnit * text.size() + 2);
    char* end = PutJsonString(out.data() + start, text);
    out.resize(static_cast<size_t>(end - out.data()));
}

void AppendDayJson(std::string& out, const DayRecord& r) {
    const size_t start = out.size();
    out.resize(start + FixedBytes + MostBytesPerUnit * TextUnits(r));
    char* p = out.data() + start;

    p = Put(p, "{\"date\":\"");
    p = PutPadded(p, r.date.year, 4);
    *p++ = '-';
    p = PutPadded(p, r.date.month, 2);
    *p++ = '-';
    p = PutPadded(p, r.date.day, 2);
    p = Put(p, "\",\"weekday\":");
    p = PutNumber(p, r.weekday);

    p = Put(p, ",\"lunar\":{\"year\":");
    p = PutNumber(p, r.lunar.year);
    p = Put(p, ",\"month\":");
    p = PutNumber(p, r.lunar.month);
    p = Put(p, ",\"day\":");
    p = PutNumber(p, r.lunar.day);
    p = Put(p, ",\"leap\":");
    p = PutBool(p, r.lunar.isLeapMonth);
    p = Put(p, ",\"monthDays\":");
    p = PutNumber(p, r.lunarMonthDays);

    p = Put(p, "},\"names\":{\"weekday\":");
    p = PutJsonString(p, r.weekdayName);
    p = Put(p, ",\"lunarMonth\":");
    p = PutJsonString(p, r.lunarMonthName);
    p = Put(p, ",\"lunarDay\":");
    p = PutJsonString(p, r.lunarDayName);
    p = Put(p, ",\"year\":");
    p = PutJsonString(p, r.yearName);
    p = Put(p, ",\"sexagenaryDay\":");
    p = PutJsonString(p, r.sexagenaryDayName);

    p = Put(p, "},\"term\":");
    if (r.termNumber == 0) {
        p = Put(p, "null");
    } else {
        p = Put(p, "{\"number\":");
        p = PutNumber(p, r.termNumber);
        p = Put(p, ",\"name\":");
        p = PutJsonString(p, r.termName);
        *p++ = '}';
    }

    p = Put(p, ",\"festivals\":[");
    if (!r.lunarFestival.empty()) p = PutJsonString(p, r.lunarFestival);
    if (!r.solarFestival.empty()) {
        if (!r.lunarFestival.empty()) *p++ = ',';
        p = PutJsonString(p, r.solarFestival);
    }

    p = Put(p, "],\"label\":{\"text\":");
    p = PutJsonString(p, r.label.text);
    p = Put(p, ",\"kind\":\"");
    p = PutKindName(p, r.label.kind);

    p = Put(p, "\"},\"hits\":[");
    for (size_t i = 0; i < r.hits.size(); ++i) {
        if (i != 0) *p++ = ',';
        p = Put(p, "{\"name\":");
        p = PutJsonString(p, r.hits[i].name);
        p = Put(p, ",\"consequence\":");
        p = PutJsonString(p, r.hits[i].consequence);
        *p++ = '}';
    }

    p = Put(p, "],\"total\":");
    p = PutNumber(p, r.total);
    p = Put(p, ",\"severity\":");
    p = PutNumber(p, r.severity);
    p = Put(p, ",\"tenFastDays\":");
    p = PutBool(p, r.tenFastDaysOn);
    p = Put(p, "}\n");
    out.resize(static_cast<size_t>(p - out.data()));
}
