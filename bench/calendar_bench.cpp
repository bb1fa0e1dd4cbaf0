#include <benchmark/benchmark.h>

#include "calendar/gregorian.h"
#include "calendar/lunar.h"

// One conversion per day number of the whole range, 1 January 1901 to 31 December 2050.
static void BM_LunarFromDayNumber(benchmark::State& state) {
    for (auto _ : state) {
        for (int32_t n = 0; n <= LastDayNumber; ++n) benchmark::DoNotOptimize(LunarFromDayNumber(n));
    }
    state.SetItemsProcessed(state.iterations() * (LastDayNumber + 1));
}
BENCHMARK(BM_LunarFromDayNumber);
