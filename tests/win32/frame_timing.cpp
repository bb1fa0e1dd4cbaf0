// Times frames of the widget drawn through GDI+ with QueryPerformanceCounter: first, in
// a process that has drawn nothing yet, the first frame shown in a layered window once
// it exists (the painter, its fonts and pictures made, the frame drawn and handed over)
// and the first frames of months not shown before; then whole frames onto the frame
// surface. Not a test: it prints figures.   frame_timing [FRAMES]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "widget/app_context.h"
#include "platform/win32/frame_painter.h"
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

// A layered window of the frame's size, as the widget's.
HWND MakeLayeredWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"frame_timing";
    RegisterClassExW(&windowClass);
    HWND window = CreateWindowExW(WS_EX_LAYERED, L"frame_timing", L"", WS_POPUP | WS_VISIBLE, 0, 0, FrameWidth,
                                  FrameHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    return window;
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

    {
        // As the widget starts: the painter and the first frame's pictures before the
        // window, then the first frame shown in it.
        LARGE_INTEGER start, made, prepared, created, shown;
        QueryPerformanceCounter(&start);
        FramePainter painter(pictures, 1);
        QueryPerformanceCounter(&made);
        painter.Prepare(context);
        QueryPerformanceCounter(&prepared);
        HWND window = MakeLayeredWindow();
        QueryPerformanceCounter(&created);
        painter.Present(context, window);
        QueryPerformanceCounter(&shown);
        std::printf("first frame after the window exists: %.2f ms (before the window: the painter and its fonts "
                    "%.2f ms, the first frame's pictures %.2f ms)\n",
                    Milliseconds(created, shown), Milliseconds(start, made), Milliseconds(made, prepared));
        Report("a month not shown before, its first frame", frames, [&](int i) {
            context.displayYear = static_cast<uint16_t>(1960 + i / 12);
            context.displayMonth = static_cast<uint16_t>(i % 12 + 1);
            painter.Present(context, window);
        });
        DestroyWindow(window);
        context.displayYear = 1901, context.displayMonth = 8, context.displayDay = 7;
    }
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
