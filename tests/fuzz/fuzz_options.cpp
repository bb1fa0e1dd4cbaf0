// ParseCommandOptions over any argument vector: the first byte picks the options the
// command allows and how many operands it takes, the rest is the arguments split at
// NUL bytes. A refusal is one line naming the argument with every control character
// and line separator masked; an acceptance keeps at most the operands allowed, each
// an argument as given.
#include <algorithm>
#include <cstdint>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const unsigned allowed = data[0] & (JsonOption | NoTenFastDaysOption);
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
    const std::string error = ParseCommandOptions("day", args, allowed, maxOperands, options);
    if (!error.empty()) {
        FUZZ_CHECK(error.starts_with("day: "));
        FUZZ_CHECK(!HoldsLineBreaker(error));
        return 0;
    }
    FUZZ_CHECK(options.operands.size() <= maxOperands);
    FUZZ_CHECK(!options.json || (allowed & JsonOption));
    FUZZ_CHECK(options.tenFastDaysOn || (allowed & NoTenFastDaysOption));
    for (std::string_view operand : options.operands) {
        FUZZ_CHECK(std::find(args.begin(), args.end(), operand) != args.end());
    }
    return 0;
}
