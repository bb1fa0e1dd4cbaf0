#include "platform/launch/option_table.h"

#include "platform/launch/translation.h"

namespace {

constexpr size_t HelpColumn = 23;  // where the help texts begin
constexpr size_t UsageWidth = 80;

// The usage's form of an option: "--json", "--labels classic|common".
std::string UsageForm(const OptionSpec& option) {
    std::string form(option.name);
    if (!option.argument.empty()) {
        form += ' ';
        form += option.argument;
    }
    return form;
}

// The columns a text of the help takes in a terminal. Its translation is Chinese: each
// character beyond ASCII takes two columns.
size_t Columns(std::string_view text) {
    size_t columns = 0;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) columns += 1;
        else if (byte >= 0xC0) columns += 2;
    }
    return columns;
}

}  // namespace

UsageLabel TranslatedUsageLabel() {
    const std::string_view text = Translated("Usage:");
    return {text, Columns(text)};
}

const OptionSpec* FindOption(std::span<const OptionSpec> table, std::string_view name) {
    for (const OptionSpec& option : table) {
        if (option.name == name || (!option.alias.empty() && option.alias == name)) return &option;
    }
    return nullptr;
}

std::string OptionNames(std::span<const OptionSpec> table) {
    std::string names;
    for (const OptionSpec& option : table) {
        if (!names.empty()) names += ", ";
        names += option.name;
    }
    return names;
}

std::string UsageOptions(std::span<const OptionSpec> table, size_t firstColumn, size_t indent) {
    std::string lines;
    size_t column = firstColumn;
    for (const OptionSpec& option : table) {
        std::string item = UsageForm(option);
        if (!option.required) item.insert(0, 1, '[').push_back(']');
        const size_t gap = lines.empty() ? 0 : 1;
        if (column + gap + item.size() > UsageWidth && column > indent) {
            lines += '\n';
            lines.append(indent, ' ');
            column = indent;
        } else if (gap != 0) {
            lines += ' ';
            ++column;
        }
        lines += item;
        column += item.size();
    }
    return lines;
}

std::string HelpEntry(std::string_view name, std::string_view text) {
    std::string entry(2, ' ');
    entry += name;
    const size_t column = 2 + Columns(name);
    if (column + 1 > HelpColumn) {
        entry += '\n';
        entry.append(HelpColumn, ' ');
    } else {
        entry.append(HelpColumn - column, ' ');
    }
    for (char c : text) {
        entry += c;
        if (c == '\n') entry.append(HelpColumn, ' ');
    }
    return entry + "\n";
}

std::string OptionHelp(std::span<const OptionSpec> table) {
    std::string help;
    for (const OptionSpec& option : table) {
        std::string name = UsageForm(option);
        if (!option.alias.empty()) {
            name += ", ";
            name += option.alias;
        }
        help += HelpEntry(name, InUserLanguage(option.help));
    }
    return help;
}
