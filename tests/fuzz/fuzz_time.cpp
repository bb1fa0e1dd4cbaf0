// ParseTime accepts HH:MM:SS from 00:00:00 to 23:59:59 and nothing else: what it
// accepts, written back, is the input itself.
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "cli/args.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto time = ParseTime(text);
    if (!time) return 0;
    FUZZ_CHECK(time->hour <= 23 && time->minute <= 59 && time->second <= 59);
    char written[16];
    std::snprintf(written, sizeof written, "%02u:%02u:%02u", unsigned{time->hour}, unsigned{time->minute},
                  unsigned{time->second});
    FUZZ_CHECK(text == written);
    return 0;
}
