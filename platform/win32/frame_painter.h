// The window's frames: each is built from the state and compared with the frame shown;
// only the damaged area is redrawn on the kept surface and handed to the layered
// window, the whole frame at first and whenever the frame's shape changes.
#pragma once
#include "platform/win32/gdiplus_canvas.h"
#include "widget/frame_keeper.h"

struct AppContext;

class FramePainter {
public:
    // The pictures are those of the set for the display scale.
    FramePainter(const SkinPictures& pictures, double scale) : canvas_(pictures, scale) {}

    bool Ready() const { return canvas_.Ready(); }
    double Scale() const { return canvas_.Scale(); }

    // Shows the context's frame in the window, drawing and handing over only what
    // changed since the frame shown last. `clockOnly`: asked for by a tick that changed
    // only the clock, whose new text goes into the frame shown (FrameKeeper::TickClock).
    void Present(const AppContext& context, HWND window, bool clockOnly = false);
    // Draws the context's frame onto the surface without showing it: its pictures are
    // made before the window exists, and its first frame only composites them.
    void Prepare(const AppContext& context);

private:
    // Hands the surface to the window, the area (in pixels) as the part that changed.
    bool Show(HWND window, Rect area);

    GdiplusCanvas canvas_;
    FrameKeeper keeper_;  // the frame shown; none after the window refused one
};
