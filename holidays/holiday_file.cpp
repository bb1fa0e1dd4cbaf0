#include "holidays/holiday_file.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "calendar/utf8.h"
#include "calendar/zero_padded.h"

namespace {

using nlohmann::json;

constexpr size_t MaxNameCharacters = 40;

HolidayFileRead Fault(Message fault) { return {std::nullopt, std::move(fault)}; }

// "not JSON (line 3, column 7)", of the byte at offset (counted from 1, as editors do).
Message NotJsonAt(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1, lineStart = 0;
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return Say("not JSON (line %s, column %s)", {std::to_string(line), std::to_string(offset - lineStart + 1)});
}

// "YYYY-MM-DD", an existing date from 1901-01-01 to 2050-12-31.
std::optional<SolarDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&text](size_t at, size_t digits) {
        int value = 0;
        for (size_t i = at; i < at + digits; ++i) {
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (year < FirstYear || year > LastYear || month < 1 || month > 12 || day < 1) return std::nullopt;
    if (day > SolarMonthDays(uint16_t(year), uint16_t(month))) return std::nullopt;
    return SolarDate{uint16_t(year), uint16_t(month), uint16_t(day)};
}

// A name to draw in a cell and to write into any output: no control character, no
// line or paragraph separator, and short.
bool IsPlainName(std::u16string_view name) {
    size_t characters = 0;
    for (size_t i = 0; i < name.size();) {
        const auto [c, units] = utf8_detail::CodePointAt(name, i);
        i += units;
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) return false;
        ++characters;
    }
    return characters >= 1 && characters <= MaxNameCharacters;
}

}  // namespace

HolidayFileRead ReadHolidayYear(std::string_view text, int year) {
    if (text.size() > MaxHolidayFileBytes) {
        return Fault(Say("larger than %s KiB", {std::to_string(MaxHolidayFileBytes / 1024)}));
    }
    json file;
    try {
        file = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& error) {
        return Fault(NotJsonAt(text, error.byte == 0 ? 0 : error.byte - 1));
    } catch (const json::exception&) {
        return Fault(Say("not JSON (a number too large for a double)"));  // 1E999: the parser's out_of_range
    }
    if (!file.is_object()) return Fault(Say("not a JSON object"));

    const auto yearField = file.find("year");
    if (yearField == file.end() || !yearField->is_number_integer()) return Fault(Say("no \"year\" number"));
    if (year != 0 && yearField->get<int64_t>() != year) {
        return Fault(Say("\"year\" is %s, not %s as its name says", {yearField->dump(), std::to_string(year)}));
    }
    if (yearField->get<int64_t>() < FirstYear || yearField->get<int64_t>() > LastYear) {
        return Fault(Say("\"year\" %s is not from 1901 to 2050", {yearField->dump()}));
    }
    year = yearField->get<int>();
    const auto papers = file.find("papers");
    if (papers == file.end() || !papers->is_array() ||
        !std::all_of(papers->begin(), papers->end(), [](const json& paper) { return paper.is_string(); })) {
        return Fault(Say("no \"papers\" list of addresses"));
    }
    const auto days = file.find("days");
    if (days == file.end() || !days->is_array()) return Fault(Say("no \"days\" list"));

    const int32_t first = year > FirstYear ? DayNumber(uint16_t(year - 1), 12, 1) : DayNumber(FirstYear, 1, 1);
    const int32_t last = DayNumber(uint16_t(year), 12, 31);
    HolidayYear list{year, {}};
    for (size_t i = 0; i < days->size(); ++i) {
        const json& day = (*days)[i];
        const Message where = Say("day %s: ", {std::to_string(i + 1)});
        if (!day.is_object()) return Fault(where + Say("not an object"));
        const auto name = day.find("name"), date = day.find("date"), off = day.find("isOffDay");
        if (name == day.end() || !name->is_string()) return Fault(where + Say("no \"name\" text"));
        if (date == day.end() || !date->is_string()) return Fault(where + Say("no \"date\" text"));
        if (off == day.end() || !off->is_boolean()) return Fault(where + Say("no \"isOffDay\" true or false"));
        const auto parsed = ParseIsoDate(date->get<std::string>());
        if (!parsed) return Fault(where + Say("\"date\" is no date YYYY-MM-DD from 1901 to 2050"));
        const int32_t n = DayNumber(parsed->year, parsed->month, parsed->day);
        if (n < first || n > last) {
            return Fault(where + Say("date %s lies outside %s", {date->get<std::string>(), std::to_string(year)}));
        }
        std::u16string text = Utf16FromUtf8(name->get<std::string>());
        if (!IsPlainName(text)) {
            return Fault(where + Say("\"name\" is not 1 to %s characters without control characters",
                                     {std::to_string(MaxNameCharacters)}));
        }
        list.days.push_back({n, {std::move(text), off->get<bool>()}});
    }
    std::stable_sort(list.days.begin(), list.days.end(),
                     [](const HolidayDay& a, const HolidayDay& b) { return a.dayNumber < b.dayNumber; });
    for (size_t i = 1; i < list.days.size(); ++i) {
        if (list.days[i].dayNumber == list.days[i - 1].dayNumber) {
            const SolarDate twice = SolarFromDayNumber(list.days[i].dayNumber);
            return Fault(Say("date %s is listed twice", {IsoDateText(twice)}));
        }
    }
    return {std::move(list), {}};
}
