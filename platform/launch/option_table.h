// The options of a program as one table, from which its --help, its shell completions
// and the OPTIONS of its manual page are all made, so that they cannot disagree, and
// which its parser consults for the names it takes.
#pragma once
#include <span>
#include <string>
#include <string_view>

// A text in English and in Chinese.
struct Bilingual {
    std::string_view english;
    std::string_view chinese;
};

// What a shell offers for an option's value or an operand: nothing, one of the words, a
// comma list of the words, or a file.
enum class Completion { None, Words, CommaWords, Files };

struct OptionSpec {
    std::string_view name{};       // "--json", "-o"
    std::string_view alias{};      // a second name, "-h" for --help; empty for none
    std::string_view argument{};   // the value's placeholder, "FILE.ics"; empty for a switch
    Bilingual help{};            // one line or a few, for --help
    Completion completion = Completion::None;
    std::string_view words{};      // the values a shell offers, for Words and CommaWords
    std::string_view manual{};     // more for the manual page only, in roff; empty for none
    bool required = false;       // given always (render's -o), not in brackets in the usage
};

// The option of table called name (or its alias); nullptr when it has none.
const OptionSpec* FindOption(std::span<const OptionSpec> table, std::string_view name);

// "--json, --no-ten-fast-days, ..., --help": every option of table, for an error line.
std::string OptionNames(std::span<const OptionSpec> table);

// "[--json] [--labels classic|common] ...", wrapped to lines of at most 80 columns:
// the first begins at column firstColumn, the further ones are indented by indent.
std::string UsageOptions(std::span<const OptionSpec> table, size_t firstColumn, size_t indent);

// The options' lines of --help, in the user's language: "  --json    print ...".
std::string OptionHelp(std::span<const OptionSpec> table);

// "Usage:" in the user's language and the columns it takes in a terminal, so that the
// usage's further lines line up under its first.
struct UsageLabel {
    std::string_view text;
    size_t columns;
};
UsageLabel TranslatedUsageLabel();

// One line or a few of help, "  NAME" and its text from column 23 on, each further line
// of the text indented as far.
std::string HelpEntry(std::string_view name, std::string_view text);
