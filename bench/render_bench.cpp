// Frames on the Cairo backend with every panel shown, on 18 December 2026, a day with
// two rule hits. The steady frame repeats one state (a repaint); the ticking frames
// move the clock on a second per frame, as the window does every second, so the
// clock's text is new in every frame: drawn whole, or only the part that changed, as
// the X11 window does. (BuildWholeFrame in widget_bench.cpp is the widget's own share,
// without drawing.)
#include <benchmark/benchmark.h>

#include "widget/app_context.h"
#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/headless_render.h"
#include "platform/cairo/kept_frame.h"
#include "widget/frame.h"
#include "bench_clock.h"

namespace {

void RenderFrameSteady(benchmark::State& state) {
    AppContext context;
    ConstructAppContext(context, BenchClock, 1920);
    cairo_surface_t* frame = CreateFrameSurface();
    for (auto _ : state) RenderContextFrame(context, frame);
    cairo_surface_destroy(frame);
}

void RenderFrameClockTicking(benchmark::State& state) {
    AppContext context;
    ConstructAppContext(context, BenchClock, 1920);
    cairo_surface_t* frame = CreateFrameSurface();
    int seconds = 0;
    for (auto _ : state) {
        TickClock(context, ++seconds);
        RenderContextFrame(context, frame);
    }
    cairo_surface_destroy(frame);
}

void RenderDamageClockTicking(benchmark::State& state) {
    AppContext context;
    ConstructAppContext(context, BenchClock, 1920);
    KeptFrame kept;
    kept.Redraw(context);
    int seconds = 0;
    for (auto _ : state) {
        TickClock(context, ++seconds);
        benchmark::DoNotOptimize(kept.Redraw(context));
    }
}

}  // namespace

BENCHMARK(RenderFrameSteady)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderFrameClockTicking)->Unit(benchmark::kMicrosecond);
BENCHMARK(RenderDamageClockTicking)->Unit(benchmark::kMicrosecond);
