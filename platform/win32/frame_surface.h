// The off-screen surface that holds the window's frame.
#pragma once
#include <cstdint>

#include "platform/win32/gdiplus_api.h"
#include "ui/geometry.h"

// A 330 x 455 top-down 32-bit DIB section with premultiplied alpha, selected into its own
// memory device context. It starts fully transparent.
struct FrameSurface {
    HDC memoryDc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    uint32_t* pixels = nullptr;  // row-major 0xAARRGGBB, premultiplied, first row at the top
};

// A surface compatible with the device context (null: the screen); its pixels are null
// when it could not be made.
FrameSurface MakeFrameSurface(HDC compatibleDc);
void FreeFrameSurface(FrameSurface& surface);

// Makes the area fully transparent.
void ClearFrameArea(FrameSurface& surface, Rect area);
