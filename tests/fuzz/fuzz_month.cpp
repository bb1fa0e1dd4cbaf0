// ParseMonth accepts YYYY-MM of the range, or YYYY-MM-DD of an existing date: what it
// accepts, written back, is the input itself.
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "cli/args.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto month = ParseMonth(text);
    if (!month) return 0;
    FUZZ_CHECK(month->year >= FirstYear && month->year <= LastYear);
    FUZZ_CHECK(month->month >= 1 && month->month <= 12);
    FUZZ_CHECK(month->day <= SolarMonthDays(month->year, month->month));
    char written[16];
    if (month->day == 0) {
        std::snprintf(written, sizeof written, "%04u-%02u", unsigned{month->year}, unsigned{month->month});
    } else {
        std::snprintf(written, sizeof written, "%04u-%02u-%02u", unsigned{month->year}, unsigned{month->month},
                      unsigned{month->day});
        FUZZ_CHECK(ParseDate(text).has_value());
    }
    FUZZ_CHECK(text == written);
    return 0;
}
