#include "platform/win32/picture.h"

#include <algorithm>
#include <cstring>

using namespace Gdiplus::DllExports;

namespace {

// src over dst, both premultiplied, each channel rounded to the nearest.
uint32_t Over(uint32_t src, uint32_t dst) {
    uint32_t keep = 255 - (src >> 24);
    if (keep == 255) return dst;
    if (keep == 0) return src;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        uint32_t t = ((dst >> shift) & 0xFF) * keep + 128;
        out |= (((src >> shift) & 0xFF) + ((t + (t >> 8)) >> 8)) << shift;
    }
    return out;
}

}  // namespace

ScratchSurface::ScratchSurface(int32_t width, int32_t height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc_ || !bitmap_) return;
    pixels_ = static_cast<uint32_t*>(bits);
    previous_ = SelectObject(dc_, bitmap_);
}

ScratchSurface::~ScratchSurface() {
    if (graphics_) GdipDeleteGraphics(graphics_);
    if (previous_) SelectObject(dc_, previous_);
    if (bitmap_) DeleteObject(bitmap_);
    if (dc_) DeleteDC(dc_);
}

Gdiplus::GpGraphics* ScratchSurface::Begin(int32_t width, int32_t height) {
    if (graphics_) GdipDeleteGraphics(graphics_);
    graphics_ = nullptr;
    areaWidth_ = std::min(width, width_);
    areaHeight_ = std::min(height, height_);
    if (!pixels_ || GdipCreateFromHDC(dc_, &graphics_) != Gdiplus::Ok) return graphics_ = nullptr;
    GdipSetClipRectI(graphics_, 0, 0, areaWidth_, areaHeight_, Gdiplus::CombineModeReplace);
    return graphics_;
}

Picture ScratchSurface::Take(int32_t left, int32_t top) {
    Picture picture;
    if (!graphics_) return picture;
    GdipFlush(graphics_, Gdiplus::FlushIntentionSync);
    GdiFlush();
    int32_t inkLeft = areaWidth_, inkTop = areaHeight_, inkRight = 0, inkBottom = 0;
    for (int32_t y = 0; y < areaHeight_; ++y)
        for (int32_t x = 0; x < areaWidth_; ++x)
            if (pixels_[y * width_ + x] != 0) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x + 1);
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y + 1);
            }
    if (inkLeft >= inkRight) return picture;
    picture.left = left + inkLeft;
    picture.top = top + inkTop;
    picture.width = inkRight - inkLeft;
    picture.height = inkBottom - inkTop;
    picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
    for (int32_t y = 0; y < picture.height; ++y) {
        uint32_t* row = &pixels_[(inkTop + y) * width_ + inkLeft];
        std::memcpy(&picture.pixels[static_cast<size_t>(y * picture.width)], row, static_cast<size_t>(picture.width) * 4);
        std::fill_n(row, picture.width, 0u);  // transparent again for the next drawing
    }
    return picture;
}

ScratchSurface& ScratchOfSize(std::unique_ptr<ScratchSurface>& kept, int32_t width, int32_t height) {
    if (!kept || kept->Width() < width || kept->Height() < height)
        kept = std::make_unique<ScratchSurface>(std::max(width, kept ? kept->Width() : 0),
                                                std::max(height, kept ? kept->Height() : 0));
    return *kept;
}

void Composite(const Picture& picture, int32_t x, int32_t y, PixelTarget target, Rect clip) {
    const int32_t left = x + picture.left;
    const int32_t top = y + picture.top;
    const int32_t fromX = std::max({left, clip.left, 0});
    const int32_t toX = std::min({left + picture.width, clip.right, target.width});
    const int32_t fromY = std::max({top, clip.top, 0});
    const int32_t toY = std::min({top + picture.height, clip.bottom, target.height});
    for (int32_t row = fromY; row < toY; ++row) {
        const uint32_t* src = &picture.pixels[static_cast<size_t>((row - top) * picture.width + (fromX - left))];
        uint32_t* dst = &target.pixels[static_cast<size_t>(row * target.width + fromX)];
        for (int32_t column = fromX; column < toX; ++column, ++src, ++dst) *dst = Over(*src, *dst);
    }
}
