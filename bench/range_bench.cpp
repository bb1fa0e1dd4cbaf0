// The whole-range listing of `veshtar range 1901-01-01 2050-12-31 --json`, written
// through the command's own buffered output to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "calendar/gregorian.h"
#include "cli/range_listing.h"
#include "holidays/holiday_loader.h"

namespace {

void RangeJsonListing(benchmark::State& state) {
    Output output;
    output.file = std::fopen("/dev/null", "wb");
    if (output.file == nullptr) {
        state.SkipWithError("cannot open /dev/null");
        return;
    }
    const HolidayTable holidays = LoadHolidays({}).table;
    for (auto _ : state) {
        WriteRange(output, SolarDate{FirstYear, 1, 1}, SolarDate{LastYear, 12, 31}, true, RuleOptions{}, holidays);
        FinishOutput(output);
    }
    std::fclose(output.file);
    state.SetItemsProcessed(state.iterations() * (LastDayNumber + 1));
}
BENCHMARK(RangeJsonListing)->Unit(benchmark::kMillisecond);

}  // namespace
