// The X11 window's idle tick without a server: the clock moves on a second, the frame
// is built and compared with the one shown, its damage redrawn in the kept frame, and
// the damaged part rescanned for the two shapes and laid over the desktop, as
// ShowFrame does before it puts the pixels. The argument is the display scale in
// halves. The pieces are timed alone too, to say where a tick goes.
#include <benchmark/benchmark.h>

#include <vector>

#include "widget/app_context.h"
#include "platform/cairo/kept_frame.h"
#include "platform/posix/opaque_area.h"
#include "platform/x11/frame_output.h"
#include "widget/display_scale.h"
#include "widget/frame.h"
#include "widget/frame_damage.h"
#include "bench_clock.h"

namespace {

constexpr int StartSecond = 12 * 3600 + 34 * 60 + 56;

struct Ticking {
    explicit Ticking(double scale) : frame(scale) { ConstructAppContext(context, BenchClock, 1920); }
    AppContext context;
    KeptFrame frame;
    int second = StartSecond;
    void Tick() { TickClock(context, ++second); }
};

double ScaleOf(const benchmark::State& state) { return static_cast<double>(state.range(0)) / 2; }

// The whole tick up to the pixels put on the window.
void TickWhole(benchmark::State& state) {
    Ticking ticking(ScaleOf(state));
    KeptFrame& frame = ticking.frame;
    frame.Redraw(ticking.context);
    const int width = cairo_image_surface_get_width(frame.surface);
    const int height = cairo_image_surface_get_height(frame.surface);
    const int stride = cairo_image_surface_get_stride(frame.surface);
    const auto* pixels = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(frame.surface));
    OpaqueArea opaque;
    OpaqueArea visible(CutAlpha);
    const Rect whole{0, 0, width, height};
    opaque.Rescan(pixels, width, stride, whole);
    visible.Rescan(pixels, width, stride, whole);
    const std::vector<uint32_t> desktop(static_cast<size_t>(width) * height, 0x406080);
    std::vector<uint32_t> blended;
    BlendOverDesktop(pixels, width, stride, desktop, whole, blended);
    int64_t pixelsPut = 0;
    for (auto _ : state) {
        ticking.Tick();
        const Rect damage = Intersection(ToDevice(frame.Redraw(ticking.context, true), frame.canvas->Scale()), whole);
        if (IsEmpty(damage)) continue;
        benchmark::DoNotOptimize(opaque.Rescan(pixels, width, stride, damage));
        benchmark::DoNotOptimize(visible.Rescan(pixels, width, stride, damage));
        BlendOverDesktop(pixels, width, stride, desktop, damage, blended);
        pixelsPut += static_cast<int64_t>(damage.right - damage.left) * (damage.bottom - damage.top);
    }
    state.counters["pixels_put"] = benchmark::Counter(static_cast<double>(pixelsPut), benchmark::Counter::kAvgIterations);
}

// Only the kept frame's part: build, compare, redraw the damage; or, with the second
// argument 1, the idle tick's way (the clock's text put into the frame kept).
void TickRedraw(benchmark::State& state) {
    Ticking ticking(ScaleOf(state));
    const bool clockOnly = state.range(1) != 0;
    ticking.frame.Redraw(ticking.context);
    for (auto _ : state) {
        ticking.Tick();
        benchmark::DoNotOptimize(ticking.frame.Redraw(ticking.context, clockOnly));
    }
}

// Only building the next frame's draw list.
void TickBuildFrame(benchmark::State& state) {
    Ticking ticking(ScaleOf(state));
    for (auto _ : state) {
        ticking.Tick();
        DrawList next = BuildFrame(ticking.context, *ticking.frame.canvas);
        benchmark::DoNotOptimize(next.ops.data());
    }
}

// Only comparing two frames a second apart (their texts' bounds known already).
void TickFrameDamage(benchmark::State& state) {
    Ticking ticking(ScaleOf(state));
    CairoCanvas& canvas = *ticking.frame.canvas;
    DrawList shown = BuildFrame(ticking.context, canvas);
    ticking.Tick();
    DrawList next = BuildFrame(ticking.context, canvas);
    FrameDamage(shown, next, canvas);
    for (auto _ : state) benchmark::DoNotOptimize(FrameDamage(shown, next, canvas));
}

// What a second asleep leaves of the caches: others ran meanwhile. Reading and writing
// more than the last level holds puts every line of the tick's code and data out.
void EvictCaches() {
    static std::vector<uint64_t> sweep(64 << 20 >> 3);
    for (uint64_t& word : sweep) word += 1;
    benchmark::ClobberMemory();
}

// One tick's redraw, apart so that a profiler can count it alone: as the widget's idle
// tick asks for it (the clock's text put into the frame kept), or built whole.
[[gnu::noinline]] Rect ColdRedraw(Ticking& ticking, bool clockOnly) {
    return ticking.frame.Redraw(ticking.context, clockOnly);
}

// The kept frame's part of a tick as the widget runs it, once a second: with cold
// caches, after a minute of ticks has made the pictures of every digit. The second
// argument 1 takes the idle tick's way, 0 builds the frame whole.
void TickRedrawCold(benchmark::State& state) {
    Ticking ticking(ScaleOf(state));
    const bool clockOnly = state.range(1) != 0;
    for (int warm = 0; warm < 60; ++warm) {
        ticking.Tick();
        ticking.frame.Redraw(ticking.context, clockOnly);
    }
    for (auto _ : state) {
        state.PauseTiming();
        ticking.Tick();
        EvictCaches();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ColdRedraw(ticking, clockOnly));
    }
}

}  // namespace

BENCHMARK(TickRedrawCold)->ArgsProduct({{2, 4}, {0, 1}})->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK(TickWhole)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickRedraw)->ArgsProduct({{2, 4}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(TickBuildFrame)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickFrameDamage)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);
