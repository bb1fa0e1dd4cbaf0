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
        for (uint16_t year = FirstYear; year <= LastYear; ++year) {
            for (uint16_t month = 1; month <= 12; ++month) {
                const uint16_t monthDays = SolarMonthDays(year, month);
                for (uint16_t day = 1; day <= monthDays; ++day) sum += perDay(SolarDate{year, month, day});
                days += monthDays;
            }
        }
        benchmark::DoNotOptimize(sum);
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
