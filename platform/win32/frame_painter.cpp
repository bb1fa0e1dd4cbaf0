#include "platform/win32/frame_painter.h"

#include "platform/win32/gdiplus_canvas.h"
#include "ui/frame.h"

FramePainter::FramePainter() : surface_(MakeFrameSurface(nullptr)) {}

FramePainter::~FramePainter() { FreeFrameSurface(surface_); }

void FramePainter::Paint(AppContext& context, Rect area) {
    ClearFrameArea(surface_, area);
    GdiplusCanvas canvas(surface_, fonts_, images_, texts_, area);
    RenderFrame(context, canvas);
}

bool FramePainter::Show(HWND window, Rect area) {
    SIZE size{FrameWidth, FrameHeight};
    POINT origin{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    RECT dirty{area.left, area.top, area.right, area.bottom};
    UPDATELAYEREDWINDOWINFO update{};
    update.cbSize = sizeof update;
    update.psize = &size;  // no new position: the window stays where it is
    update.hdcSrc = surface_.memoryDc;
    update.pptSrc = &origin;
    update.pblend = &blend;
    update.dwFlags = ULW_ALPHA;
    update.prcDirty = &dirty;
    return UpdateLayeredWindowIndirect(window, &update) != FALSE;
}
