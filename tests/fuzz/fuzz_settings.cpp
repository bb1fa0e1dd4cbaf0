// ParseSettings reads any file text without harm: a problem is named by a line that
// exists, the warning is one line of printable ASCII whatever bytes the file holds,
// and the settings it gives are written back and read again unchanged.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "widget/settings.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SettingsRead read = ParseSettings(text);
    const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
    FUZZ_CHECK(read.firstBadLine >= 0 && read.firstBadLine <= lines);
    FUZZ_CHECK(read.firstBadLine == 0 || !read.problem.Empty());

    const std::string warning = English(SettingsWarning("settings.ini", read));
    FUZZ_CHECK(warning.empty() == read.problem.Empty());
    FUZZ_CHECK(std::all_of(warning.begin(), warning.end(), [](char c) { return c >= 0x20 && c < 0x7F; }));

    const SettingsRead again = ParseSettings(SettingsText(read.settings));
    FUZZ_CHECK(again.problem.Empty());
    FUZZ_CHECK(again.settings == read.settings);
    return 0;
}
