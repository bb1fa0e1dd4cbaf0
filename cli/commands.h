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
int RunHolidays(std::span<const std::string_view> args);  // veshtar holidays [add FILE.json]
// veshtar render ... -o FILE.png (Linux only): the command itself, as veshtar-render runs it.
int RunRender(std::span<const std::string_view> args);
// veshtar render in veshtar: replaces the process with veshtar-render from the program's
// own folder, with the same arguments, so that only drawing loads Cairo and Pango.
// Returns (status 1, after one line on stderr) only when that program cannot start.
int StartRender(std::span<const std::string_view> args);
