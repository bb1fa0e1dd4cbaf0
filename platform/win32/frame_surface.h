// The off-screen surface that holds the window's frame.
#pragma once
#include <cstdint>

#include "platform/win32/gdiplus_api.h"
#include "widget/geometry.h"

// A top-down 32-bit DIB section of the frame's size at the display scale, with
// premultiplied alpha, selected into its own memory device context. It starts fully
// transparent.
struct FrameSurface {
    int32_t width = 0;  // pixels
    int32_t height = 0;
    HDC memoryDc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previousBitmap = nullptr;
    uint32_t* pixels = nullptr;  // row-major 0xAARRGGBB, premultiplied, first row at the top
};

// A surface compatible with the device context (null: the screen); its pixels are null
// when it could not be made.
FrameSurface MakeFrameSurface(HDC compatibleDc, int32_t width = FrameWidth, int32_t height = FrameHeight);
void FreeFrameSurface(FrameSurface& surface);

// Makes the area (in the surface's pixels) fully transparent.
void ClearFrameArea(FrameSurface& surface, Rect area);
