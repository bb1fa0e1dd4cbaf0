#include "cli/args.h"

#include <algorithm>

#include "platform/launch/translation.h"

namespace {

// The value of the first count characters of text, which must all be digits.
std::optional<unsigned> ReadDigits(std::string_view text, size_t count) {
    if (text.size() < count) return std::nullopt;
    unsigned value = 0;
    for (size_t i = 0; i < count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value;
}

// "YYYY-MM" at the start of text, year within the range and month 1 to 12.
std::optional<MonthArgument> ReadYearMonth(std::string_view text) {
    auto year = ReadDigits(text, 4);
    if (!year || text.size() < 7 || text[4] != '-') return std::nullopt;
    auto month = ReadDigits(text.substr(5), 2);
    if (!month || *year < FirstYear || *year > LastYear || *month < 1 || *month > 12) {
        return std::nullopt;
    }
    return MonthArgument{static_cast<uint16_t>(*year), static_cast<uint16_t>(*month), 0};
}

// "-DD" after a valid year and month, a day that exists in that month.
std::optional<uint16_t> ReadDayOf(std::string_view text, const MonthArgument& month) {
    if (text.size() != 3 || text[0] != '-') return std::nullopt;
    auto day = ReadDigits(text.substr(1), 2);
    if (!day || *day < 1 || *day > SolarMonthDays(month.year, month.month)) return std::nullopt;
    return static_cast<uint16_t>(*day);
}

bool IsOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

std::string UnknownOption(std::string_view command, std::string_view arg, std::span<const OptionSpec> table) {
    return Format(Translated("%s: unknown option %s; options are %s"), {command, Quoted(arg), OptionNames(table)});
}

std::string UnexpectedArgument(std::string_view command, std::string_view arg) {
    return Format(Translated("%s: unexpected argument %s; see 'veshtar %s --help'"), {command, Quoted(arg), command});
}

std::string NeedsValue(std::string_view command, std::string_view option) {
    return Format(Translated("%s: option %s needs a value"), {command, Quoted(option)});
}

// The option an argument names, without a "=VALUE" of a long option with an argument.
std::string_view OptionName(std::string_view arg, std::span<const OptionSpec> table) {
    if (size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
        const OptionSpec* option = FindOption(table, arg.substr(0, equals));
        if (option && !option->argument.empty()) return arg.substr(0, equals);
    }
    return arg;
}

}  // namespace

std::string Quoted(std::string_view arg) {
    std::string quoted = "'";
    for (size_t i = 0; i < arg.size(); ++i) {
        const auto byte = [&](size_t at) { return at < arg.size() ? static_cast<unsigned char>(arg[at]) : 0; };
        const unsigned char c = byte(i);
        if (c < 0x20 || c == 0x7F) {
            quoted += '?';
        } else if (c == 0xC2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9F) {  // C1: U+0080 to U+009F
            quoted += '?';
            i += 1;
        } else if (c == 0xE2 && byte(i + 1) == 0x80 && (byte(i + 2) == 0xA8 || byte(i + 2) == 0xA9)) {
            quoted += '?';  // U+2028 LINE SEPARATOR, U+2029 PARAGRAPH SEPARATOR
            i += 2;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "'";
}

std::optional<SolarDate> ParseDate(std::string_view text) {
    auto month = ReadYearMonth(text);
    if (!month) return std::nullopt;
    auto day = ReadDayOf(text.substr(7), *month);
    if (!day) return std::nullopt;
    return SolarDate{month->year, month->month, *day};
}

std::optional<MonthArgument> ParseMonth(std::string_view text) {
    auto month = ReadYearMonth(text);
    if (!month) return std::nullopt;
    if (text.size() == 7) return month;
    auto day = ReadDayOf(text.substr(7), *month);
    if (!day) return std::nullopt;
    month->day = *day;
    return month;
}

std::optional<ClockTime> ParseTime(std::string_view text) {
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') return std::nullopt;
    auto hour = ReadDigits(text.substr(0, 2), 2);
    auto minute = ReadDigits(text.substr(3, 2), 2);
    auto second = ReadDigits(text.substr(6, 2), 2);
    if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return ClockTime{static_cast<uint16_t>(*hour), static_cast<uint16_t>(*minute), static_cast<uint16_t>(*second)};
}

std::optional<DayLabels> ParseLabels(std::string_view text) {
    if (text == "classic") return DayLabels::Classic;
    if (text == "common") return DayLabels::Common;
    return std::nullopt;
}

std::string BadArgumentLine(std::string_view command, std::string_view what, std::string_view arg,
                            std::string_view accepted) {
    return Format(Translated("%s: bad %s %s; expected %s"),
                  {command, TranslatedText(what), Quoted(arg), TranslatedText(accepted)});
}

std::string MissingDatesLine(std::string_view command, size_t given) {
    return Format(Translated(given == 0 ? "%s: missing FROM and TO dates; expected veshtar %s FROM TO with %s"
                                        : "%s: missing TO date; expected veshtar %s FROM TO with %s"),
                  {command, command, TranslatedText(AcceptedDates)});
}

std::string FromAfterToLine(std::string_view command, std::string_view from, std::string_view to) {
    return Format(Translated("%s: FROM %s is after TO %s; expected FROM on or before TO"), {command, from, to});
}

std::string ParseCommandOptions(std::string_view command, std::span<const std::string_view> args,
                                std::span<const OptionSpec> table, size_t maxOperands, CommandOptions& options) {
    bool optionsEnded = false;  // after "--" every argument is an operand
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || !IsOption(arg)) {
            if (options.operands.size() == maxOperands) return UnexpectedArgument(command, arg);
            options.operands.push_back(arg);
            continue;
        }
        if (arg == EndOfOptions) {
            optionsEnded = true;
            continue;
        }
        const std::string_view name = OptionName(arg, table);
        const OptionSpec* option = FindOption(table, name);
        if (!option) return UnknownOption(command, arg, table);
        if (option->name == "--labels") {
            if (name == arg && i + 1 == args.size()) return NeedsValue(command, name);
            const std::string_view value = name == arg ? args[++i] : arg.substr(name.size() + 1);
            const std::optional<DayLabels> labels = ParseLabels(value);
            if (!labels) return BadArgumentLine(command, "labels", value, AcceptedLabels);
            options.labels = *labels;
        } else if (option->name == "--help") {
            options.help = true;
        } else if (option->name == "--json") {
            options.json = true;
        } else if (option->name == "--no-ten-fast-days") {
            options.tenFastDaysOn = false;
        } else if (option->name == "--no-holidays") {
            options.holidaysOn = false;
        } else if (option->name == "--monday") {
            options.monday = true;
        } else {
            return UnknownOption(command, arg, table);
        }
    }
    return {};
}

std::string ParseValueOptions(std::string_view command, std::span<const std::string_view> args,
                              std::span<const OptionSpec> table,
                              const std::function<std::string(std::string_view, std::string_view)>& takeValue,
                              const std::function<bool(std::string_view, bool)>& takeOther) {
    std::vector<std::string_view> seen;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == EndOfOptions) {
            for (std::string_view operand : args.subspan(i + 1)) {
                if (!takeOther(operand, true)) return UnexpectedArgument(command, operand);
            }
            return {};
        }
        if (!IsOption(arg)) {
            if (!takeOther(arg, true)) return UnexpectedArgument(command, arg);
            continue;
        }
        const std::string_view name = OptionName(arg, table);
        const OptionSpec* option = FindOption(table, name);
        if (!option) return UnknownOption(command, arg, table);
        if (option->argument.empty()) {
            if (!takeOther(option->name, false)) return UnknownOption(command, arg, table);
            continue;
        }
        if (std::find(seen.begin(), seen.end(), option->name) != seen.end()) {
            return Format(Translated("%s: option %s given twice"), {command, Quoted(name)});
        }
        seen.push_back(option->name);
        std::string_view value;
        if (name != arg) {
            value = arg.substr(name.size() + 1);
        } else if (i + 1 == args.size()) {
            return NeedsValue(command, name);
        } else {
            value = args[++i];
        }
        std::string error = takeValue(option->name, value);
        if (!error.empty()) return error;
    }
    return {};
}
