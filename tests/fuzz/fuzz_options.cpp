// ParseCommandOptions over any argument vector: the first byte picks the options of the
// command's table and how many operands it takes, the rest is the arguments split at
// NUL bytes. A refusal is one line naming the argument with every control character
// and line separator masked; an acceptance keeps at most the operands allowed, each
// an argument as given.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "cli/args.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// True when the line holds a C0 control, DEL, a C1 control or U+2028/U+2029 in UTF-8.
bool HoldsLineBreaker(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c < 0x20 || c == 0x7F) return true;
        const auto next = i + 1 < line.size() ? static_cast<unsigned char>(line[i + 1]) : 0;
        if (c == 0xC2 && next >= 0x80 && next <= 0x9F) return true;
        if (c == 0xE2 && next == 0x80 && i + 2 < line.size() &&
            (static_cast<unsigned char>(line[i + 2]) == 0xA8 || static_cast<unsigned char>(line[i + 2]) == 0xA9))
            return true;
    }
    return false;
}

// The options a command's table may hold, each chosen by one bit of the first byte;
// bits 4 and 5 are the number of operands.
constexpr OptionSpec Choosable[] = {
    {.name = "--json"}, {.name = "--no-ten-fast-days"}, {.name = "--no-holidays"}, {.name = "--monday"},
    {}, {}, {.name = "--labels", .argument = "classic|common"}, {.name = "--help", .alias = "-h"},
};

bool Allows(std::span<const OptionSpec> table, std::string_view name) { return FindOption(table, name) != nullptr; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::vector<OptionSpec> table;
    for (size_t bit = 0; bit < 8; ++bit) {
        if (data[0] >> bit & 1 && !Choosable[bit].name.empty()) table.push_back(Choosable[bit]);
    }
    const size_t maxOperands = data[0] >> 4 & 3;
    std::vector<std::string_view> args;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    while (!rest.empty()) {
        const size_t nul = rest.find('\0');
        args.push_back(rest.substr(0, nul));
        if (nul == std::string_view::npos) break;
        rest.remove_prefix(nul + 1);
    }
    CommandOptions options;
    const std::string error = ParseCommandOptions("day", args, table, maxOperands, options);
    if (!error.empty()) {
        FUZZ_CHECK(error.starts_with("day: "));
        FUZZ_CHECK(!HoldsLineBreaker(error));
        return 0;
    }
    FUZZ_CHECK(options.operands.size() <= maxOperands);
    FUZZ_CHECK(!options.json || Allows(table, "--json"));
    FUZZ_CHECK(options.tenFastDaysOn || Allows(table, "--no-ten-fast-days"));
    FUZZ_CHECK(options.holidaysOn || Allows(table, "--no-holidays"));
    FUZZ_CHECK(!options.monday || Allows(table, "--monday"));
    FUZZ_CHECK(options.labels == DayLabels::Classic || Allows(table, "--labels"));
    FUZZ_CHECK(!options.help || Allows(table, "--help"));
    for (std::string_view operand : options.operands) {
        FUZZ_CHECK(std::find(args.begin(), args.end(), operand) != args.end());
    }
    return 0;
}
