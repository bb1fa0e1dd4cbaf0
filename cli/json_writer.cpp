#include "cli/json_writer.h"

#include <charconv>
#include <cstring>

#include "calendar/names.h"
#include "calendar/zero_padded.h"

namespace {

// The object is written through a cursor into room reserved once per record: the
// keys, numbers and names take well under FixedBytes, and each hit its two texts and
// HitKeyBytes (its keys, family id and points).
constexpr size_t FixedBytes = 1024;
constexpr size_t HitKeyBytes = 96;

template <size_t N>
char* Put(char* p, const char (&text)[N]) {
    std::memcpy(p, text, N - 1);
    return p + N - 1;
}

char* PutNumber(char* p, long value) { return std::to_chars(p, p + 24, value).ptr; }

// An ASCII name that needs no escape (a rule family's id).
char* PutAscii(char* p, std::string_view name) {
    std::memcpy(p, name.data(), name.size());
    return p + name.size();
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

// A text read from a file as a JSON string: quote and backslash escaped (it holds no
// control character; its reader refused those).
char* PutJsonString(char* p, std::u16string_view text) {
    *p++ = '"';
    for (char c : ToUtf8(text)) {
        if (c == '"' || c == '\\') *p++ = '\\';
        *p++ = c;
    }
    *p++ = '"';
    return p;
}

// A static text as a JSON string: its UTF-8 bytes between quotes, as they are, since
// static texts hold nothing that JSON escapes.
char* PutJsonString(char* p, const StaticText& text) {
    *p++ = '"';
    // An empty text may have no bytes at all, and memcpy takes no null pointer.
    if (!text.utf8().empty()) std::memcpy(p, text.utf8().data(), text.utf8().size());
    p += text.utf8().size();
    *p++ = '"';
    return p;
}

size_t HitBytes(const Verdict& verdict) {
    size_t bytes = 0;
    for (const RuleHit& hit : verdict.Hits()) bytes += hit.name.utf8().size() + hit.consequence.utf8().size() + HitKeyBytes;
    return bytes;
}

}  // namespace

void AppendDayJson(std::string& out, const DayRecord& r) {
    const DayFacts& f = r.facts;
    const size_t start = out.size();
    // A holiday's name: at most three bytes per UTF-16 unit, escapes included.
    const size_t holidayBytes = r.holiday ? 3 * r.holiday->name.size() : 0;
    out.resize(start + FixedBytes + HitBytes(r.verdict) + holidayBytes);
    char* p = out.data() + start;

    p = Put(p, "{\"date\":\"");
    p = PutZeroPadded(p, f.date.year, 4);
    *p++ = '-';
    p = PutZeroPadded(p, f.date.month, 2);
    *p++ = '-';
    p = PutZeroPadded(p, f.date.day, 2);
    p = Put(p, "\",\"weekday\":");
    p = PutNumber(p, f.weekday);

    p = Put(p, ",\"lunar\":{\"year\":");
    p = PutNumber(p, f.lunar.year);
    p = Put(p, ",\"month\":");
    p = PutNumber(p, f.lunar.month);
    p = Put(p, ",\"day\":");
    p = PutNumber(p, f.lunar.day);
    p = Put(p, ",\"leap\":");
    p = PutBool(p, f.lunar.isLeapMonth);
    p = Put(p, ",\"monthDays\":");
    p = PutNumber(p, f.lunarMonthDays);

    p = Put(p, "},\"names\":{\"weekday\":");
    p = PutJsonString(p, WeekdayName(f.weekday));
    p = Put(p, ",\"lunarMonth\":");
    p = PutJsonString(p, LunarMonthName(f.lunar.month, f.lunar.isLeapMonth));
    p = Put(p, ",\"lunarDay\":");
    p = PutJsonString(p, LunarDayName(f.lunar.day));
    p = Put(p, ",\"year\":");
    p = PutJsonString(p, LunarYearName(f.lunar.year));
    p = Put(p, ",\"sexagenaryDay\":");
    p = PutJsonString(p, SexagenaryDayName(f.dayIndex));

    p = Put(p, "},\"term\":");
    if (f.termNumber == 0) {
        p = Put(p, "null");
    } else {
        p = Put(p, "{\"number\":");
        p = PutNumber(p, f.termNumber);
        p = Put(p, ",\"name\":");
        p = PutJsonString(p, SolarTermName(f.termNumber));
        *p++ = '}';
    }

    p = Put(p, ",\"festivals\":[");
    if (!f.lunarFestival.empty()) p = PutJsonString(p, f.lunarFestival);
    if (!f.solarFestival.empty()) {
        if (!f.lunarFestival.empty()) *p++ = ',';
        p = PutJsonString(p, f.solarFestival);
    }

    p = Put(p, "],\"label\":{\"text\":");
    p = PutJsonString(p, f.label.text);
    p = Put(p, ",\"kind\":\"");
    p = PutKindName(p, f.label.kind);

    p = Put(p, "\"},\"holiday\":");
    if (r.holiday) {
        p = Put(p, "{\"name\":");
        p = PutJsonString(p, r.holiday->name);
        p = Put(p, ",\"off\":");
        p = PutBool(p, r.holiday->off);
        *p++ = '}';
    } else {
        p = Put(p, "null");
    }

    p = Put(p, ",\"hits\":[");
    for (size_t i = 0; i < r.verdict.count; ++i) {
        if (i != 0) *p++ = ',';
        p = Put(p, "{\"name\":");
        p = PutJsonString(p, r.verdict.hits[i].name);
        p = Put(p, ",\"consequence\":");
        p = PutJsonString(p, r.verdict.hits[i].consequence);
        p = Put(p, ",\"family\":\"");
        p = PutAscii(p, NameOf(r.verdict.hits[i].family).ascii);
        p = Put(p, "\",\"points\":");
        p = PutNumber(p, r.verdict.hits[i].weight);
        *p++ = '}';
    }

    p = Put(p, "],\"total\":");
    p = PutNumber(p, r.verdict.total);
    p = Put(p, ",\"severity\":");
    p = PutNumber(p, r.verdict.severityClass);
    p = Put(p, ",\"tenFastDays\":");
    p = PutBool(p, r.options.tenFastDays);
    p = Put(p, "}\n");
    out.resize(static_cast<size_t>(p - out.data()));
}
