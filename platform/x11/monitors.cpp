#include "platform/x11/monitors.h"

#include <X11/extensions/Xrandr.h>

std::vector<Rect> MonitorRects(Display* display, int screen) {
    std::vector<Rect> rects;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (XRRQueryExtension(display, &eventBase, &errorBase) && XRRQueryVersion(display, &major, &minor) &&
        (major > 1 || (major == 1 && minor >= 5))) {
        int count = 0;
        if (XRRMonitorInfo* monitors = XRRGetMonitors(display, RootWindow(display, screen), True, &count)) {
            for (int i = 0; i < count; ++i) {
                const XRRMonitorInfo& m = monitors[i];
                rects.push_back(Rect{m.x, m.y, m.x + m.width, m.y + m.height});
            }
            XRRFreeMonitors(monitors);
        }
    }
    if (rects.empty()) rects.push_back(Rect{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)});
    return rects;
}
