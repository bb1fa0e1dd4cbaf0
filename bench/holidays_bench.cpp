// What every command and the widget pay for the holiday lists at start: reading the
// shipped files (and an empty user folder), and a lookup per shown day.
#include <benchmark/benchmark.h>

#include "holidays/holiday_loader.h"

namespace {

void LoadShippedHolidays(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(LoadHolidays({}));
}
BENCHMARK(LoadShippedHolidays)->Unit(benchmark::kMicrosecond);

void FindEveryDayOfTheRange(benchmark::State& state) {
    const HolidayTable table = LoadHolidays({}).table;
    for (auto _ : state) {
        for (int32_t n = 0; n <= LastDayNumber; ++n) benchmark::DoNotOptimize(table.Find(SolarFromDayNumber(n)));
    }
    state.SetItemsProcessed(state.iterations() * (LastDayNumber + 1));
}
BENCHMARK(FindEveryDayOfTheRange)->Unit(benchmark::kMillisecond);

}  // namespace
