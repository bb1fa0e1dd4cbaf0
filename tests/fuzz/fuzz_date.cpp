// ParseDate accepts exactly the existing dates of the range written as YYYY-MM-DD:
// what it accepts, written back, is the input itself.
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "cli/args.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto date = ParseDate(text);
    if (!date) return 0;
    FUZZ_CHECK(date->year >= FirstYear && date->year <= LastYear);
    FUZZ_CHECK(date->month >= 1 && date->month <= 12);
    FUZZ_CHECK(date->day >= 1 && date->day <= SolarMonthDays(date->year, date->month));
    char written[16];
    std::snprintf(written, sizeof written, "%04u-%02u-%02u", unsigned{date->year}, unsigned{date->month},
                  unsigned{date->day});
    FUZZ_CHECK(text == written);
    return 0;
}
