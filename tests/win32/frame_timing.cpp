// Times whole frames of the widget drawn through GDI+ onto the frame surface, with
// QueryPerformanceCounter. Not a test: it prints figures.   frame_timing [FRAMES]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/app_context.h"
#include "platform/win32/frame_painter.h"
#include "platform/win32/win32_host.h"
#include "ui/skin.h"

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
    ConstructAppContext(context, host);
    host.context = &context;
    LoadSkinElements(context);
    context.displayYear = 1901, context.displayMonth = 8, context.displayDay = 7;  // seven hits

    Report("full frame, every text rendered afresh", frames, [&](int) {
        FramePainter painter;
        painter.Paint(context, WholeFrame);
    });
    FramePainter painter;
    painter.Paint(context, WholeFrame);
    std::printf("text pictures of one frame: %zu bytes\n", painter.Texts().Bytes());
    Report("full frame, a new clock text", frames, [&](int i) {
        context.clockSecond = static_cast<uint16_t>(i % 60);
        painter.Paint(context, WholeFrame);
    });
    Report("full frame, texts kept", frames, [&](int) { painter.Paint(context, WholeFrame); });
    Report("full frame, the month stepped on", frames, [&](int) {
        context.displayMonth = static_cast<uint16_t>(context.displayMonth % 12 + 1);
        painter.Paint(context, WholeFrame);
    });
    Report("the clock's area, a new clock text", frames, [&](int i) {
        context.clockSecond = static_cast<uint16_t>(i % 60);
        painter.Paint(context, Rect{20, 28, 180, 72});
    });
    Gdiplus::GdiplusShutdown(token);
    return 0;
}
