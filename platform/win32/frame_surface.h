// The off-screen surface of one frame and its hand-over to the layered window.
#pragma once
#include <cstdint>

#include "platform/win32/gdiplus_api.h"
#include "platform/win32/skin_image.h"

struct AppContext;

// A 330 x 455 top-down 32-bit DIB section with premultiplied alpha, selected into its own
// memory device context. It starts fully transparent.
struct FrameSurface {
    HDC memoryDc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    uint32_t* pixels = nullptr;  // row-major 0xAARRGGBB, premultiplied, first row at the top
};

FrameSurface MakeFrameSurface(HDC compatibleDc);
void FreeFrameSurface(FrameSurface& surface);

// Draws the whole frame of the context onto the surface through GDI+.
void DrawFrame(const AppContext& context, const SkinPictures& pictures, FrameSurface& surface);

// Renders a new frame and shows it as the window's per-pixel-alpha image.
void RenderLayeredFrame(HWND window, const AppContext& context, const SkinPictures& pictures);
