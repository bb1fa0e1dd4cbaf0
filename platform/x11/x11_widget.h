// The widget as an X11 window, on $DISPLAY.
#pragma once

// Runs the widget until its window is closed; the process's exit status: 0, or 1
// when the display cannot be opened or the window not made (said in one line on stderr).
#include <optional>

// reset: start from the defaults and write them over the settings; remindNow: show the
// next due reminder once the window is up; scale: the user's, else the desktop's
// (Xft.dpi), followed while the widget runs.
int RunX11Widget(bool reset, bool remindNow, std::optional<double> scale);
