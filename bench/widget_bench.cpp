// Building one whole frame's draw list with every panel shown: the widget's own share
// of a frame (31 lunar conversions and evaluations for the grid and about 90 texts),
// without drawing.
#include <benchmark/benchmark.h>

#include "widget/app_context.h"
#include "widget/reminders.h"
#include "widget/frame.h"
#include "widget/text_measure.h"

namespace {

constexpr LocalTime SixRowMonth{2017, 12, 31, 12, 0, 0};

// Every character a cell wide: the widget's share without a font's.
class CellMeasure : public TextMeasure {
public:
    float TextAdvance(TextStyle style, std::u16string_view text) override {
        return static_cast<float>(StyleOf(style).cellHeight * text.size());
    }
};

void BuildWholeFrame(benchmark::State& state) {
    CellMeasure measure;
    AppContext context;
    ConstructAppContext(context, SixRowMonth, 1920);
    for (auto _ : state) {
        DrawList frame = BuildFrame(context, measure);
        benchmark::DoNotOptimize(frame.ops.data());
    }
}

// The same frame with the tooltip of a day of the grid over it: one day's facts and
// verdict more, and its texts.
void BuildFrameWithTooltip(benchmark::State& state) {
    CellMeasure measure;
    AppContext context;
    ConstructAppContext(context, SixRowMonth, 1920);
    context.hoverDay = context.tooltipDay = 31;
    for (auto _ : state) {
        DrawList frame = BuildFrame(context, measure);
        benchmark::DoNotOptimize(frame.ops.data());
    }
}

// The clock tick's reminder check at its dearest: the morning's reminder due, and its
// day (2017-12-31, of class 3) below the class, so it is judged again on every tick.
void ReminderCheckBelowClass(benchmark::State& state) {
    AppContext context;
    ConstructAppContext(context, SixRowMonth, 1920);
    context.reminder = ReminderTime::Morning;
    context.reminderClass = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DueReminder(context, SixRowMonth));
    }
}

}  // namespace

BENCHMARK(ReminderCheckBelowClass)->Unit(benchmark::kNanosecond);
BENCHMARK(BuildWholeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildFrameWithTooltip)->Unit(benchmark::kMicrosecond);
