// Renders 10,000 frames into a real widget window, each one different (hover frame,
// clock, every hundredth a panel shown or hidden, so the shape is remade), and prints
// the resident memory along the way: it must stay flat. Run by hand on a display:
//   DISPLAY=:N veshtar_x11_soak [frames]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "widget/app_context.h"
#include "platform/cairo/kept_frame.h"
#include "platform/x11/frame_render.h"
#include "platform/x11/x11_host.h"
#include "platform/x11/x11_window.h"

namespace {
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}
}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 10000;
    X11Window x11;
    if (!OpenX11Display(x11)) {
        std::fprintf(stderr, "veshtar_x11_soak: cannot open display\n");
        return 1;
    }
    AppContext context;
    X11Host host(x11, "");
    ConstructAppContext(context, host.Now(), host.ScreenWidth());
    KeptFrame renderer;
    x11.frames = &renderer;
    if (!CreateWidgetWindow(x11, context.windowX, context.windowY)) {
        std::fprintf(stderr, "veshtar_x11_soak: cannot create the window\n");
        return 1;
    }
    XMapWindow(x11.display, x11.window);
    timespec start{}, end{};
    for (int i = 0; i <= frames; ++i) {
        if (i == 100) clock_gettime(CLOCK_MONOTONIC, &start);
        context.closeButton.state = i % 2 ? ButtonState::hover : ButtonState::normal;
        context.clockSecond = static_cast<uint16_t>(i % 60);
        context.clockMinute = static_cast<uint16_t>(i / 60 % 60);
        if (i % 100 == 0) context.hitPanelVisible = !context.hitPanelVisible;
        RenderAndShow(x11, context);
        XSync(x11.display, False);
        if (i % 1000 == 0) std::printf("frame %5d: resident %ld kB\n", i, ResidentKb());
    }
    clock_gettime(CLOCK_MONOTONIC, &end);
    double seconds = static_cast<double>(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) / 1e9;
    std::printf("%.2f ms per frame, shown and synced\n", seconds * 1000 / (frames - 100));
    FreeAppContextLists(context);
    CloseX11Window(x11);
    return 0;
}
