// The widget as an X11 window, on $DISPLAY.
#pragma once

// Runs the widget until its window is closed; the process's exit status: 0, or 1
// when the display cannot be opened or the window not made (said in one line on stderr).
int RunX11Widget(bool reset);  // reset: start from the defaults and write them over the settings
