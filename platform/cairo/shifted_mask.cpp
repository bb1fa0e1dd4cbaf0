#include "platform/cairo/shifted_mask.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// pixman's fixed point: 16.16, and 7 bits of each bilinear weight.
constexpr int FixedShift = 16;
constexpr int WeightBits = 7;
constexpr uint32_t RedBlue = 0x00FF00FF;

// Two 8-bit channels (bits 0-7 and 16-23) each times a / 255, rounded, as pixman
// multiplies: t = x * a + 128, (t + t / 256) / 256.
constexpr uint32_t MulTwo(uint32_t channels, uint32_t a) {
    uint32_t t = channels * a + 0x00800080;
    return ((t + ((t >> 8) & RedBlue)) >> 8) & RedBlue;
}

// Two channels' sums, each held at 255.
constexpr uint32_t AddTwoSaturated(uint32_t x, uint32_t y) {
    uint32_t t = x + y;
    t |= 0x01000100 - ((t >> 8) & RedBlue);
    return t & RedBlue;
}

// The opaque colour at coverage m OVER the premultiplied pixel d, as pixman's combiner
// for OVER with a mask does it. Coverage 0 gives d and 255 the colour, exactly.
inline uint32_t Over(uint32_t d, uint32_t source, uint32_t m) {
    const uint32_t masked = MulTwo(source & RedBlue, m) | MulTwo((source >> 8) & RedBlue, m) << 8;
    const uint32_t inverse = 0xFF - (masked >> 24);
    return AddTwoSaturated(MulTwo(d & RedBlue, inverse), masked & RedBlue) |
           AddTwoSaturated(MulTwo((d >> 8) & RedBlue, inverse), (masked >> 8) & RedBlue) << 8;
}

// The columns [first, second) of two rows' ink together; an empty pair is no ink.
std::pair<int, int> Union(std::pair<int, int> a, std::pair<int, int> b) {
    if (a.first == a.second) return b;
    if (b.first == b.second) return a;
    return {std::min(a.first, b.first), std::max(a.second, b.second)};
}

}  // namespace

// On processors with AVX2 the loops below take eight pixels at a step, else four.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void MaskOver(cairo_surface_t* target, cairo_surface_t* coverage, double x, double y, uint32_t colour) {
    cairo_surface_flush(target);
    cairo_surface_flush(coverage);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    const int stride = cairo_image_surface_get_stride(target);
    unsigned char* pixels = cairo_image_surface_get_data(target);
    const int coverWidth = cairo_image_surface_get_width(coverage);
    const int coverHeight = cairo_image_surface_get_height(coverage);
    const int coverStride = cairo_image_surface_get_stride(coverage);
    const unsigned char* cover = cairo_image_surface_get_data(coverage);
    const uint32_t source = 0xFF000000u | (colour & 0xFFFFFFu);

    // The coverage with a border of one empty pixel, so that every tap of a pixel whose
    // taps touch the coverage at all lies inside it. Text's coverage is mostly empty:
    // per padded row, the columns from its first ink to past its last, so that a pixel
    // none of whose taps has ink is never visited.
    const int paddedWidth = coverWidth + 2;
    std::vector<unsigned char> padded(static_cast<size_t>(paddedWidth) * (coverHeight + 2), 0);
    std::vector<std::pair<int, int>> ink(static_cast<size_t>(coverHeight) + 2, {0, 0});
    for (int row = 0; row < coverHeight; ++row) {
        const unsigned char* from = cover + static_cast<size_t>(row) * coverStride;
        std::copy(from, from + coverWidth, padded.begin() + static_cast<ptrdiff_t>(row + 1) * paddedWidth + 1);
        const unsigned char* first = std::find_if(from, from + coverWidth, [](unsigned char c) { return c != 0; });
        if (first == from + coverWidth) continue;
        const unsigned char* last = from + coverWidth - 1;
        while (*last == 0) --last;
        ink[row + 1] = {static_cast<int>(first - from) + 1, static_cast<int>(last - from) + 2};
    }

    // Target pixel p samples the coverage at p - (x, y): in 16.16, p * 65536 - move.
    const int64_t moveX = std::llround(x * (1 << FixedShift));
    const int64_t moveY = std::llround(y * (1 << FixedShift));
    assert((moveX & 0x3FF) == 0 && (moveY & 0x3FF) == 0);  // whole 64ths: exact in 16.16
    // The same whole shift and the same weights for every pixel of the move; shifted by
    // one more for the border.
    const int shiftX = static_cast<int>((-moveX) >> FixedShift) + 1;
    const int shiftY = static_cast<int>((-moveY) >> FixedShift) + 1;
    const bool whole = (moveX & 0xFFFF) == 0 && (moveY & 0xFFFF) == 0;
    const uint32_t distX = static_cast<uint32_t>(((-moveX) >> (FixedShift - WeightBits)) & ((1 << WeightBits) - 1))
                           << (8 - WeightBits);
    const uint32_t distY = static_cast<uint32_t>(((-moveY) >> (FixedShift - WeightBits)) & ((1 << WeightBits) - 1))
                           << (8 - WeightBits);
    const uint32_t topLeft = (256 - distX) * (256 - distY);
    const uint32_t topRight = distX * (256 - distY);
    const uint32_t bottomLeft = (256 - distX) * distY;
    const uint32_t bottomRight = distX * distY;

    // Padded columns and rows a pixel's taps may start at: a whole move reads one tap,
    // a fractional one two in each direction.
    const int lastStart = whole ? 0 : 1;
    const int firstColumn = std::max(0, -shiftX + (whole ? 1 : 0));
    const int endColumn = std::min(width, paddedWidth - lastStart - shiftX - (whole ? 1 : 0));
    const int firstRow = std::max(0, -shiftY + (whole ? 1 : 0));
    const int endRow = std::min(height, coverHeight + 2 - lastStart - shiftY - (whole ? 1 : 0));

    for (int py = firstRow; py < endRow; ++py) {
        const size_t topRow = static_cast<size_t>(py + shiftY);
        const auto [inkBegin, inkEnd] = whole ? ink[topRow] : Union(ink[topRow], ink[topRow + 1]);
        if (inkBegin == inkEnd) continue;
        // Padded column c = px + shiftX holds the first tap; a fractional move also
        // reads c + 1.
        const int begin = std::max(firstColumn, inkBegin - lastStart - shiftX);
        const int end = std::min(endColumn, inkEnd - shiftX);
        auto* row = reinterpret_cast<uint32_t*>(pixels + static_cast<size_t>(py) * stride);
        const unsigned char* top = padded.data() + topRow * paddedWidth + shiftX;
        const unsigned char* bottom = top + paddedWidth;
        // Without a branch, so that the compiler does several pixels at once: coverage 0
        // leaves a pixel as it is.
        if (whole) {
            for (int px = begin; px < end; ++px) row[px] = Over(row[px], source, top[px]);
        } else {
            for (int px = begin; px < end; ++px) {
                const uint32_t m = (top[px] * topLeft + top[px + 1] * topRight + bottom[px] * bottomLeft +
                                    bottom[px + 1] * bottomRight) >> 16;
                row[px] = Over(row[px], source, m);
            }
        }
    }
    cairo_surface_mark_dirty(target);
}
