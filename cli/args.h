// Strict parsing of the command line's dates, months, times and options. A parser either
// accepts its argument whole or reports it as bad; nothing is guessed or clamped.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/festivals.h"
#include "calendar/gregorian.h"
#include "platform/launch/option_table.h"

// What a date or month argument must look like, for the error lines.
inline constexpr std::string_view AcceptedDates = "YYYY-MM-DD from 1901-01-01 to 2050-12-31";
inline constexpr std::string_view AcceptedMonths =
    "YYYY-MM or YYYY-MM-DD from 1901-01 to 2050-12";

// "YYYY-MM-DD", an existing date from 1901-01-01 to 2050-12-31, nothing more.
std::optional<SolarDate> ParseDate(std::string_view text);

struct MonthArgument {
    uint16_t year;
    uint16_t month;
    uint16_t day;  // 0 when only the month was given
};
// "YYYY-MM" or "YYYY-MM-DD" within 1901-01 to 2050-12; a given day must exist.
std::optional<MonthArgument> ParseMonth(std::string_view text);

inline constexpr std::string_view AcceptedTimes = "HH:MM:SS from 00:00:00 to 23:59:59";

struct ClockTime {
    uint16_t hour;
    uint16_t minute;
    uint16_t second;
};
// "HH:MM:SS" from 00:00:00 to 23:59:59, nothing more.
std::optional<ClockTime> ParseTime(std::string_view text);

inline constexpr std::string_view AcceptedLabels = "classic or common";
// "classic" or "common", nothing more.
std::optional<DayLabels> ParseLabels(std::string_view text);

struct CommandOptions {
    bool json = false;
    bool tenFastDaysOn = true;
    bool holidaysOn = true;
    bool monday = false;
    DayLabels labels = DayLabels::Classic;
    bool help = false;
    std::vector<std::string_view> operands;  // the arguments that are not options
};

// arg in single quotes, control characters (C0, DEL, C1) and the line and paragraph
// separators U+2028 and U+2029 shown as '?', so that an error line stays one line.
std::string Quoted(std::string_view arg);

// The error line for a bad argument: "<command>: bad <what> '<arg>'; expected <accepted>",
// in the user's language (what and accepted too, where the catalogue has them).
std::string BadArgumentLine(std::string_view command, std::string_view what, std::string_view arg,
                            std::string_view accepted);

// The error lines of a command that takes FROM and TO: given fewer than two, and FROM
// after TO.
std::string MissingDatesLine(std::string_view command, size_t given);
std::string FromAfterToLine(std::string_view command, std::string_view from, std::string_view to);

// "--" ends the options: every argument after it is an operand, even one that starts
// with '-'.
inline constexpr std::string_view EndOfOptions = "--";

// Sorts a command's arguments into options and operands. Returns the error line for
// an option not in table, a bad value of --labels (given as "--labels VALUE" or
// "--labels=VALUE") or an operand beyond maxOperands; empty when all is well.
std::string ParseCommandOptions(std::string_view command, std::span<const std::string_view> args,
                                std::span<const OptionSpec> table, size_t maxOperands, CommandOptions& options);

// Sorts the arguments of a command whose options may take a value. An option of table
// with an argument comes as "NAME VALUE" or, for a long one, "--name=VALUE", at most
// once, and goes to takeValue(name, value), which returns the error line for a bad
// value. A switch of table goes to takeOther(name, false), an operand to
// takeOther(arg, true); it returns false for one that it does not take. An option not
// in table is refused. Returns the first error line; empty when all is well.
std::string ParseValueOptions(std::string_view command, std::span<const std::string_view> args,
                              std::span<const OptionSpec> table,
                              const std::function<std::string(std::string_view, std::string_view)>& takeValue,
                              const std::function<bool(std::string_view, bool)>& takeOther);
