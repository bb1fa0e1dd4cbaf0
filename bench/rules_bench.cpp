// EvaluateDay over every day of 1901-2050, each date converted to its lunar date first,
// as the month grid does it. The per_day counter is the mean time of one day.
#include <benchmark/benchmark.h>

#include "app/app_context.h"
#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "app/evaluate_day.h"

namespace {

void EvaluateEveryDay(benchmark::State& state) {
    AppContext context;
    int64_t days = 0;
    for (auto _ : state) {
        uint32_t sum = 0;
        for (uint16_t year = FirstYear; year <= LastYear; ++year) {
            context.displayYear = year;
            for (uint16_t month = 1; month <= 12; ++month) {
                context.displayMonth = month;
                const uint16_t monthDays = SolarMonthDays(year, month);
                for (uint16_t day = 1; day <= monthDays; ++day) {
                    const LunarDate lunar = LunarFromDayNumber(DayNumber(year, month, day));
                    sum += EvaluateDay(context, day, lunar.month, lunar.day, lunar.year);
                }
                days += monthDays;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["per_day"] = benchmark::Counter(double(days), benchmark::Counter::kIsRate |
                                                                     benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(EvaluateEveryDay)->Unit(benchmark::kMillisecond);
