// The XDG autostart entry that switches the widget's start at login on for one user:
// $XDG_CONFIG_HOME/autostart/veshtar-widget.desktop ($HOME/.config without it).
#pragma once
#include <string>
#include <string_view>

// The entry's path, or empty when neither XDG_CONFIG_HOME nor a home folder is known.
std::string AutostartEntryPath();

// program as one argument of an Exec line: in double quotes, with the escapes that
// the quoting and the string value both need, and % doubled.
std::string ExecArgument(std::string_view program);

// text as a string value of an entry (as TryExec takes it): with its backslashes and
// control characters escaped.
std::string StringValue(std::string_view text);

// The entry's text, starting program.
std::string AutostartEntryText(std::string_view program);
