// The whole-range calendar of `veshtar ics 1901-01-01 2050-12-31`, with and without
// alarms, written through the command's own buffered output to /dev/null.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "calendar/gregorian.h"
#include "cli/ics_calendar.h"
#include "holidays/holiday_loader.h"

namespace {

void IcsWholeRange(benchmark::State& state) {
    Output output;
    output.file = std::fopen("/dev/null", "wb");
    if (output.file == nullptr) {
        state.SkipWithError("cannot open /dev/null");
        return;
    }
    IcsOptions options;
    options.alarmMinute = static_cast<int>(state.range(0));
    options.holidayPeriods = true;
    const HolidayTable holidays = LoadHolidays({}).table;
    for (auto _ : state) {
        WriteIcsCalendar(output, SolarDate{FirstYear, 1, 1}, SolarDate{LastYear, 12, 31}, options,
                         "20231114T221320Z", "0.1.0", &holidays);
        FinishOutput(output);
    }
    std::fclose(output.file);
    state.SetItemsProcessed(state.iterations() * (LastDayNumber + 1));
}
BENCHMARK(IcsWholeRange)->Arg(-1)->Arg(21 * 60)->Unit(benchmark::kMillisecond);

}  // namespace
