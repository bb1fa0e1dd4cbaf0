// The commands of `veshtar`. Each takes the arguments after its name, writes its
// output, and returns the exit status: 0, 1 when the output could not be written,
// 2 for bad input (one line on stderr, nothing on stdout).
#pragma once
#include <span>
#include <string_view>

int RunDay(std::span<const std::string_view> args);    // veshtar day [YYYY-MM-DD]
int RunMonth(std::span<const std::string_view> args);  // veshtar month [YYYY-MM[-DD]]
int RunRange(std::span<const std::string_view> args);  // veshtar range FROM TO
int RunIcs(std::span<const std::string_view> args);    // veshtar ics FROM TO: the abstinence days as iCalendar
int RunRender(std::span<const std::string_view> args); // veshtar render ... -o FILE.png (Linux only)
