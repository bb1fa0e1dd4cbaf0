// Building one whole frame's draw list with every panel shown: the widget's own share
// of a frame (31 lunar conversions and evaluations for the grid and about 90 texts),
// without drawing.
#include <benchmark/benchmark.h>

#include "app/app_context.h"
#include "ui/frame.h"
#include "ui/host.h"

namespace {

class IdleHost : public Host {
public:
    void Invalidate(Rect) override {}
    void RenderNow() override {}
    void SetHandCursor() override {}
    void StartRepeatTimer() override {}
    void StopRepeatTimer() override {}
    void CapturePointer() override {}
    void ReleasePointer() override {}
    void OpenAddress(std::u16string_view) override {}
    void BeginWindowMove() override {}
    [[noreturn]] void ExitNow(int) override { throw 0; }
    LocalTime Now() override { return LocalTime{2017, 12, 31, 12, 0, 0}; }  // a six-row month
    int32_t ScreenWidth() override { return 1920; }
};

void BuildWholeFrame(benchmark::State& state) {
    IdleHost host;
    AppContext context;
    ConstructAppContext(context, host);
    for (auto _ : state) {
        DrawList frame = BuildFrame(context);
        benchmark::DoNotOptimize(frame.ops.data());
    }
}

}  // namespace

BENCHMARK(BuildWholeFrame)->Unit(benchmark::kMicrosecond);
