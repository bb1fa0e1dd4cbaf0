// The Windows side of the widget's command line: its arguments as UTF-8 and a console
// for what the options print.
#pragma once
#include <string>
#include <vector>

// The program's arguments after its name, converted from UTF-16 to UTF-8.
std::vector<std::string> WidgetArguments();

// A window program has no console of its own: when its output goes nowhere, it is
// sent to the console of the program that started it (cmd.exe, PowerShell), if any.
void UseParentConsole();
