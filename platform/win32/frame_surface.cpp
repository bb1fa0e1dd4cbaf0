#include "platform/win32/frame_surface.h"

#include "platform/win32/gdiplus_canvas.h"
#include "ui/frame.h"
#include "ui/geometry.h"

using namespace Gdiplus::DllExports;

FrameSurface MakeFrameSurface(HDC compatibleDc) {
    FrameSurface surface;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = FrameWidth;
    info.bmiHeader.biHeight = -FrameHeight;  // negative: top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    surface.memoryDc = CreateCompatibleDC(compatibleDc);
    // A DIB section, unlike a compatible bitmap, has a real alpha channel on every
    // display depth, and GDI+ keeps that alpha when it draws onto it. Its bits start zero.
    surface.bitmap = CreateDIBSection(compatibleDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    surface.pixels = static_cast<uint32_t*>(bits);
    surface.previousBitmap = SelectObject(surface.memoryDc, surface.bitmap);
    return surface;
}

void FreeFrameSurface(FrameSurface& surface) {
    SelectObject(surface.memoryDc, surface.previousBitmap);
    DeleteObject(surface.bitmap);
    DeleteDC(surface.memoryDc);
    surface = FrameSurface{};
}

void DrawFrame(const AppContext& context, const SkinPictures& pictures, FrameSurface& surface) {
    Gdiplus::GpGraphics* graphics = nullptr;
    GdipCreateFromHDC(surface.memoryDc, &graphics);
    GdiplusCanvas canvas(graphics, surface.memoryDc, pictures);
    RenderFrame(context, canvas);
    GdipDeleteGraphics(graphics);  // every draw has reached the bits once it is gone
}

void RenderLayeredFrame(HWND window, const AppContext& context, const SkinPictures& pictures) {
    HDC windowDc = GetDC(window);
    FrameSurface surface = MakeFrameSurface(windowDc);
    DrawFrame(context, pictures, surface);

    SIZE size{FrameWidth, FrameHeight};
    POINT origin{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // No new position: the window stays where it is.
    UpdateLayeredWindow(window, windowDc, nullptr, &size, surface.memoryDc, &origin, 0, &blend, ULW_ALPHA);

    FreeFrameSurface(surface);
    ReleaseDC(window, windowDc);
}
