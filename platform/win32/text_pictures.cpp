#include "platform/win32/text_pictures.h"

#include "widget/display_scale.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/win32/gdiplus_text.h"

using namespace Gdiplus::DllExports;

namespace {

// Once the kept pictures take more than this many bytes, those not used in the last
// frame are dropped. One frame's texts take about 300 KB.
constexpr size_t CacheBytes = 4 << 20;
// Room around the copies for anti-aliasing, bold and GDI+'s margins, in pixels.
constexpr int32_t Margin = 4;

int32_t WholePixel(float v) { return static_cast<int32_t>(std::floor(v)); }

}  // namespace

size_t TextPictures::KeyHash::operator()(const Key& key) const {
    size_t h = std::hash<std::u16string>{}(key.text) ^ std::hash<const void*>{}(key.font);
    for (uint32_t word : key.copies) h = h * 1000003u ^ word;
    return h;
}

void TextPictures::BeginFrame() {
    ++frame_;
    if (bytes_ <= CacheBytes) return;
    std::erase_if(pictures_, [this](const auto& entry) {
        if (entry.second.lastFrame + 1 >= frame_) return false;
        bytes_ -= entry.second.picture.Bytes();
        return true;
    });
}

const Picture& TextPictures::Find(const CanvasFont& font, std::u16string_view text,
                                  std::span<const TextCopy> copies) {
    const int32_t originX = WholePixel(copies[0].x);
    const int32_t originY = WholePixel(copies[0].y);
    Key key{&font, std::u16string(text), {}};
    for (const TextCopy& copy : copies) {
        int32_t pixelX = WholePixel(copy.x);
        int32_t pixelY = WholePixel(copy.y);
        key.copies.insert(key.copies.end(),
                          {copy.colour, static_cast<uint32_t>(pixelX - originX), static_cast<uint32_t>(pixelY - originY),
                           std::bit_cast<uint32_t>(copy.x - static_cast<float>(pixelX)),
                           std::bit_cast<uint32_t>(copy.y - static_cast<float>(pixelY))});
    }
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
        found = pictures_.emplace(std::move(key), Kept{Render(font, text, copies)}).first;
        bytes_ += found->second.picture.Bytes();
    }
    found->second.lastFrame = frame_;
    return found->second.picture;
}

void TextPictures::Draw(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies,
                        PixelTarget target, Rect clip) {
    if (text.empty() || copies.empty()) return;
    Composite(Find(font, text, copies), WholePixel(copies[0].x), WholePixel(copies[0].y), target, clip);
}

Rect TextPictures::Bounds(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies) {
    if (text.empty() || copies.empty()) return Rect{0, 0, 0, 0};
    const Picture& picture = Find(font, text, copies);
    if (picture.pixels.empty()) return Rect{0, 0, 0, 0};
    const int32_t left = WholePixel(copies[0].x) + picture.left;
    const int32_t top = WholePixel(copies[0].y) + picture.top;
    return Rect{left, top, left + picture.width, top + picture.height};
}

// The copies are drawn in order onto a transparent surface, which then goes onto the
// frame in one step; compositing "over" is associative, so this gives the picture of
// drawing the copies one by one, up to the rounding of the premultiplied channels.
Picture TextPictures::Render(const CanvasFont& font, std::u16string_view text,
                                           std::span<const TextCopy> copies) {
    const int32_t originX = WholePixel(copies[0].x);
    const int32_t originY = WholePixel(copies[0].y);
    int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;  // the copies' whole-pixel offsets from the first
    for (const TextCopy& copy : copies) {
        minX = std::min(minX, WholePixel(copy.x) - originX);
        minY = std::min(minY, WholePixel(copy.y) - originY);
        maxX = std::max(maxX, WholePixel(copy.x) - originX);
        maxY = std::max(maxY, WholePixel(copy.y) - originY);
    }
    // Every character fits in a cell height square, GDI+'s margins in one more cell;
    // a line is no taller than two cells. Longer than two frames at the largest scale
    // would never be seen.
    const int32_t cell = std::max<int32_t>(font.cellHeight, 1);
    const int32_t width = std::min<int32_t>(static_cast<int32_t>(text.size() + 1) * cell,
                                            2 * DeviceFrameWidth(MaxScale)) +
                          maxX - minX + 2 * Margin;
    const int32_t height = 2 * cell + maxY - minY + 2 * Margin;
    ScratchSurface scratch(width, height);
    Gdiplus::GpGraphics* graphics = scratch.Graphics();
    if (!graphics) return Picture{};
    GdipSetTextRenderingHint(graphics, Gdiplus::TextRenderingHintAntiAlias);
    // Scratch pixel (0, 0) lies at (left, top) from the first copy's whole pixel.
    const int32_t left = minX - Margin;
    const int32_t top = minY - Margin;
    for (const TextCopy& copy : copies) {
        int32_t pixelX = WholePixel(copy.x);
        int32_t pixelY = WholePixel(copy.y);
        float x = static_cast<float>(pixelX - originX - left) + (copy.x - static_cast<float>(pixelX));
        float y = static_cast<float>(pixelY - originY - top) + (copy.y - static_cast<float>(pixelY));
        DrawTextAt(graphics, font, text, copy.colour, x, y);
    }
    return scratch.Take(left, top);
}
