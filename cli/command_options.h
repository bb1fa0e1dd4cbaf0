// The commands of veshtar and each one's options, as tables: the help, the parsers,
// the shell completions and the manual page all read them.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/launch/option_table.h"

struct CommandSpec {
    std::string_view name;
    std::string_view operands;  // "[YYYY-MM-DD]", "FROM TO"; empty for none
    Bilingual summary;          // one line, for veshtar --help
    std::span<const OptionSpec> options;
    Completion operandCompletion = Completion::None;
    std::string_view operandWords{};  // for Completion::Words: holidays' add
};

// Every command, in the order of veshtar --help (render only where it is built).
std::span<const CommandSpec> CommandSpecs();
// The command called name; nullptr for none.
const CommandSpec* FindCommandSpec(std::string_view name);
// The options of veshtar itself, before any command: --help, --version.
std::span<const OptionSpec> ProgramOptions();

// "Usage: veshtar NAME OPERANDS [OPTIONS...]\n", wrapped, in the user's language.
std::string CommandUsage(const CommandSpec& command);

// A command's --help in the user's language: the usage, description (its lines, each
// ending in a newline), the options, and notes after them (nullptr for none).
std::string CommandHelp(const CommandSpec& command, const char* description, const char* notes);
