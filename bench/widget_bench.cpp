// One whole frame's drawing steps, with every panel shown, on a canvas that draws
// nothing: the widget's own share of a frame (31 lunar conversions and evaluations
// for the grid, one for the today panel, and about 90 texts), without the platform's.
#include <benchmark/benchmark.h>

#include "app/app_context.h"
#include "ui/canvas.h"
#include "ui/frame.h"
#include "ui/host.h"

namespace {

class NullCanvas : public Canvas {
public:
    int64_t strings = 0;
    void DrawImage(const SkinImage*, ImageRect, ImageRect) override {}
    void PrependTranslate(float, float) override {}
    void PrependRotate(float) override {}
    CanvasFont* MakeFont(std::u16string_view, int, bool) override { return nullptr; }
    void DrawString(CanvasFont*, std::u16string_view, Argb, float, float) override { ++strings; }
    void ReleaseFont(CanvasFont*) override {}
};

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
    SkinImage* LoadPngResource(int) override { return nullptr; }
};

void RenderWholeFrame(benchmark::State& state) {
    IdleHost host;
    AppContext context;
    ConstructAppContext(context, host);
    NullCanvas canvas;
    for (auto _ : state) RenderFrame(context, canvas);
    benchmark::DoNotOptimize(canvas.strings);
}

}  // namespace

BENCHMARK(RenderWholeFrame)->Unit(benchmark::kMicrosecond);
