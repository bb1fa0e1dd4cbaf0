// RenderFrame on the Cairo backend with every panel shown, on 18 December 2026, a day
// with two rule hits. The steady frame repeats one state, as the window does between
// clicks apart from the clock; the ticking frame moves the clock on a second per
// frame, as the window does every second; the empty canvas measures what the
// portable core alone costs per frame (calendar, rules, layout), without drawing.
#include <benchmark/benchmark.h>

#include "app/app_context.h"
#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/headless_render.h"
#include "ui/canvas.h"
#include "ui/frame.h"

namespace {

constexpr LocalTime BenchClock{2026, 12, 18, 12, 34, 56};

class EmptyCanvas final : public Canvas {
public:
    void DrawImage(const SkinImage*, ImageRect, ImageRect) override {}
    void PrependTranslate(float, float) override {}
    void PrependRotate(float) override {}
    CanvasFont* MakeFont(std::u16string_view, int, bool) override { return nullptr; }
    void DrawString(CanvasFont*, std::u16string_view, Argb, float, float) override {}
    void ReleaseFont(CanvasFont*) override {}
};

void RenderFrameSteady(benchmark::State& state) {
    HeadlessHost host(BenchClock);
    AppContext context;
    ConstructHeadlessContext(context, host);
    cairo_surface_t* frame = CreateFrameSurface();
    for (auto _ : state) RenderContextFrame(context, frame);
    cairo_surface_destroy(frame);
}

void RenderFrameClockTicking(benchmark::State& state) {
    HeadlessHost host(BenchClock);
    AppContext context;
    ConstructHeadlessContext(context, host);
    cairo_surface_t* frame = CreateFrameSurface();
    int seconds = 0;
    for (auto _ : state) {
        ++seconds;
        context.clockHour = static_cast<uint16_t>(seconds / 3600 % 24);
        context.clockMinute = static_cast<uint16_t>(seconds / 60 % 60);
        context.clockSecond = static_cast<uint16_t>(seconds % 60);
        RenderContextFrame(context, frame);
    }
    cairo_surface_destroy(frame);
}

void RenderFrameEmptyCanvas(benchmark::State& state) {
    HeadlessHost host(BenchClock);
    AppContext context;
    ConstructHeadlessContext(context, host);
    EmptyCanvas canvas;
    for (auto _ : state) RenderFrame(context, canvas);
}

}  // namespace

BENCHMARK(RenderFrameSteady)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderFrameClockTicking)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderFrameEmptyCanvas)->Unit(benchmark::kMicrosecond);
