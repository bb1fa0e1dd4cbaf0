// Times whole frames of the widget drawn through GDI+ onto the frame surface, with
// QueryPerformanceCounter. Not a test: it prints figures.   frame_timing [FRAMES]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "widget/app_context.h"
#include "platform/win32/gdiplus_canvas.h"
#include "platform/win32/png_resource.h"
#include "platform/win32/win32_host.h"
#include "widget/frame.h"
#include "widget/frame_damage.h"

namespace {

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1e3 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename Draw>
void Report(const char* what, int frames, Draw draw) {
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        draw(i);
        QueryPerformanceCounter(&end);
        times.push_back(Milliseconds(start, end));
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.2f ms, min %.2f ms, max %.2f ms over %d frames\n", what, times[times.size() / 2],
                times.front(), times.back(), frames);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    int frames = argc > 1 ? _wtoi(argv[1]) : 30;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput startup;
    Gdiplus::GdiplusStartup(&token, &startup, nullptr);

    Win32Host host(GetModuleHandleW(nullptr));
    AppContext context;
    ConstructAppContext(context, host.Now(), host.ScreenWidth());
    host.context = &context;
    const SkinPictures pictures = LoadSkinPictures(host.instance);
    context.displayYear = 1901, context.displayMonth = 8, context.displayDay = 7;  // seven hits

    Report("whole frame, every picture drawn afresh", frames, [&](int) {
        GdiplusCanvas canvas(pictures);
        canvas.Paint(BuildFrame(context, canvas), WholeFrame);
    });
    GdiplusCanvas canvas(pictures);
    canvas.Paint(BuildFrame(context, canvas), WholeFrame);
    std::printf("text pictures of one frame: %zu bytes\n", canvas.Texts().Bytes());
    Report("whole frame, a new clock text", frames, [&](int i) {
        context.clockSecond = static_cast<uint16_t>(i % 60);
        canvas.Paint(BuildFrame(context, canvas), WholeFrame);
    });
    Report("whole frame, every picture kept", frames, [&](int) { canvas.Paint(BuildFrame(context, canvas), WholeFrame); });
    Report("whole frame, the month stepped on", frames, [&](int) {
        context.displayMonth = static_cast<uint16_t>(context.displayMonth % 12 + 1);
        canvas.Paint(BuildFrame(context, canvas), WholeFrame);
    });
    // What each clock tick costs: the frame built, compared with the one shown, and only
    // its damage drawn.
    DrawList shown = BuildFrame(context, canvas);
    canvas.Paint(shown, WholeFrame);
    Report("a clock tick's damage, a new clock text", frames, [&](int i) {
        context.clockMinute = 30;  // times not shown before
        context.clockSecond = static_cast<uint16_t>(i % 60);
        DrawList next = BuildFrame(context, canvas);
        canvas.Paint(next, FrameDamage(shown, next, canvas));
        shown = std::move(next);
    });
    Gdiplus::GdiplusShutdown(token);
    return 0;
}
