// The monitors of the X screen, for putting a remembered window place back on one.
#pragma once
#include <X11/Xlib.h>

#include <vector>

#include "widget/geometry.h"

// Each monitor's rectangle in root pixels (RandR 1.5 monitors); without RandR, or with
// none reported, the whole screen as one.
std::vector<Rect> MonitorRects(Display* display, int screen);
