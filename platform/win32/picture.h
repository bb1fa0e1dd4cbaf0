// Premultiplied pictures kept across frames, the scratch surface they are rendered on,
// and compositing them onto the frame by hand.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/win32/gdiplus_api.h"
#include "widget/geometry.h"

// Where pictures are composited: premultiplied 0xAARRGGBB rows, first row at the top.
struct PixelTarget {
    uint32_t* pixels;
    int32_t width;
    int32_t height;
};

// Pixel (0, 0) lies at (left, top) from the point the picture is placed at.
struct Picture {
    std::vector<uint32_t> pixels;  // premultiplied 0xAARRGGBB; empty when nothing was drawn
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    size_t Bytes() const { return pixels.size() * sizeof(uint32_t); }
};

// A transparent 32-bit top-down DIB section in its own memory context: the same kind of
// surface as the frame, so that GDI+ draws onto it exactly as onto the frame. It is
// kept and drawn on again: each drawing takes an area at its top left, with a graphics
// object of its own clipped to that area, as a surface of that size would be.
class ScratchSurface {
public:
    ScratchSurface(int32_t width, int32_t height);
    ~ScratchSurface();
    ScratchSurface(const ScratchSurface&) = delete;
    ScratchSurface& operator=(const ScratchSurface&) = delete;

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    // A new graphics object for drawing within width x height at the top left, which is
    // transparent; null when the surface could not be made.
    Gdiplus::GpGraphics* Begin(int32_t width, int32_t height);
    // What was drawn since Begin, cut to the box of its touched pixels, which are made
    // transparent again; the scratch's pixel (0, 0) lies at (left, top) from the
    // picture's place.
    Picture Take(int32_t left, int32_t top);

private:
    int32_t width_, height_;
    int32_t areaWidth_ = 0, areaHeight_ = 0;  // of the drawing begun
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    uint32_t* pixels_ = nullptr;
    Gdiplus::GpGraphics* graphics_ = nullptr;
};

// The kept scratch surface, made anew when it is smaller than width x height.
ScratchSurface& ScratchOfSize(std::unique_ptr<ScratchSurface>& kept, int32_t width, int32_t height);

// Composites the picture "over" the target, placed at (x, y), within clip.
void Composite(const Picture& picture, int32_t x, int32_t y, PixelTarget target, Rect clip);
