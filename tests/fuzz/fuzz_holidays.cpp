// ReadHolidayYear reads any file text without harm: a refused file gets a fault of one
// printable line, and an accepted one gives each date once, in order, inside its year
// or the December before, each with a name a cell can show.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "calendar/utf8.h"
#include "holidays/holiday_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

void Check(const HolidayFileRead& read, int askedYear) {
    const std::string fault = English(read.fault);
    FUZZ_CHECK(read.year.has_value() == fault.empty());
    FUZZ_CHECK(std::none_of(fault.begin(), fault.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }));
    if (!read.year) return;
    const int year = read.year->year;
    FUZZ_CHECK(askedYear == 0 || year == askedYear);
    FUZZ_CHECK(year >= FirstYear && year <= LastYear);
    const int32_t first = year > FirstYear ? DayNumber(uint16_t(year - 1), 12, 1) : 0;
    const int32_t last = DayNumber(uint16_t(year), 12, 31);
    for (size_t i = 0; i < read.year->days.size(); ++i) {
        const HolidayDay& day = read.year->days[i];
        FUZZ_CHECK(day.dayNumber >= first && day.dayNumber <= last);
        FUZZ_CHECK(i == 0 || day.dayNumber > read.year->days[i - 1].dayNumber);
        FUZZ_CHECK(!day.mark.name.empty() && day.mark.name.size() <= 80);
        FUZZ_CHECK(std::none_of(day.mark.name.begin(), day.mark.name.end(), [](char16_t c) { return c < 0x20; }));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(ReadHolidayYear(text, 0), 0);
    Check(ReadHolidayYear(text, 2026), 2026);
    return 0;
}
