// What lies under the widget where no compositing manager blends its alpha: the part
// of the root window's background picture, which wallpaper tools publish as
// _XROOTPMAP_ID, at the window's place on the screen. X offers no way to read a root
// background set without that property (a plain colour, as xsetroot -solid sets), so
// there the desktop counts as one colour: the root's pixel at the window's top left,
// read before the window first appears. Nor does X tell of a new colour; but a tool
// that changes the desktop changes the root's picture properties too (or takes the
// picture away and then sets a colour), and a moved window has another desktop under
// it: after each new read, while the root has no picture, its colour is read again
// once a second for a few seconds, where the root itself shows beside the window's
// glass. An idle second asks the server nothing.
#pragma once
#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <vector>

struct X11Window;

struct DesktopUnder {
    std::vector<uint32_t> pixels;  // 330 x 455, 0xRRGGBB, row by row
    int x = 0;                     // the window's root position they were read at
    int y = 0;
    bool read = false;
    uint32_t colour = 0;           // of the root where it has no picture, 0xRRGGBB
    bool colourRead = false;
    bool picture = false;          // the last read found a picture
    int colourChecksLeft = 0;      // seconds still to read the colour again, after a change
    std::chrono::steady_clock::time_point colourChecked;
};

// Reads the desktop under the window again if the window has moved or the last read
// was forgotten, and watches the root's colour for the next seconds; true when it
// did. Else reads the root's colour if it is being watched. The first call must
// come before the window is mapped, while the root still shows at its place.
bool RefreshDesktopUnder(X11Window& x11);

// Forgets the last read: the root's picture may have been drawn anew.
inline void ForgetDesktopUnder(DesktopUnder& desktop) { desktop.read = false; }
