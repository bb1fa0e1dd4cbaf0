#include "platform/win32/frame_surface.h"

#include <algorithm>

FrameSurface MakeFrameSurface(HDC compatibleDc, int32_t width, int32_t height) {
    FrameSurface surface;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    surface.memoryDc = CreateCompatibleDC(compatibleDc);
    // A DIB section, unlike a compatible bitmap, has a real alpha channel on every
    // display depth, and GDI+ keeps that alpha when it draws onto it. Its bits start zero.
    surface.bitmap = CreateDIBSection(compatibleDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!surface.memoryDc || !surface.bitmap) {
        FreeFrameSurface(surface);
        return surface;
    }
    surface.pixels = static_cast<uint32_t*>(bits);
    surface.width = width;
    surface.height = height;
    surface.previousBitmap = SelectObject(surface.memoryDc, surface.bitmap);
    return surface;
}

void FreeFrameSurface(FrameSurface& surface) {
    if (surface.previousBitmap) SelectObject(surface.memoryDc, surface.previousBitmap);
    if (surface.bitmap) DeleteObject(surface.bitmap);
    if (surface.memoryDc) DeleteDC(surface.memoryDc);
    surface = FrameSurface{};
}

void ClearFrameArea(FrameSurface& surface, Rect area) {
    GdiFlush();  // GDI's pending draws land before the bits are written here
    int32_t left = std::max(area.left, 0), right = std::min(area.right, surface.width);
    int32_t top = std::max(area.top, 0), bottom = std::min(area.bottom, surface.height);
    if (left >= right) return;
    for (int32_t y = top; y < bottom; ++y) std::fill_n(&surface.pixels[y * surface.width + left], right - left, 0u);
}
