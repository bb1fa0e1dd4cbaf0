// Every day of 1901-2050 through FactsOf alone, and through FactsOf and Evaluate, as
// the month grid and `veshtar range` do it. The per_day counter is the mean time of one
// day.
#include <benchmark/benchmark.h>

#include "calendar/day_facts.h"
#include "calendar/gregorian.h"
#include "rules/verdict.h"

namespace {

template <typename PerDay>
void EveryDay(benchmark::State& state, PerDay perDay) {
    int64_t days = 0;
    for (auto _ : state) {
        uint32_t sum = 0;
        for (int32_t n = 0; n <= LastDayNumber; ++n) sum += perDay(SolarFromDayNumber(n));
        benchmark::DoNotOptimize(sum);
        days += LastDayNumber + 1;
    }
    state.counters["per_day"] =
        benchmark::Counter(double(days), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void FactsOfEveryDay(benchmark::State& state) {
    EveryDay(state, [](SolarDate date) { return uint32_t(FactsOf(date).dayIndex); });
}

void EvaluateEveryDay(benchmark::State& state) {
    EveryDay(state, [](SolarDate date) { return uint32_t(Evaluate(FactsOf(date)).total); });
}

}  // namespace

BENCHMARK(FactsOfEveryDay)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateEveryDay)->Unit(benchmark::kMillisecond);
