// MaskOver against cairo_mask itself: every 64th of a pixel in x and y, coverage of
// every level, dense and sparse, over a picture that already holds colour and alpha.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <random>

#include "platform/cairo/shifted_mask.h"

namespace {

// Sparse coverage is as text's: rows that start and end with empty pixels, and an
// empty row, which MaskOver passes over.
cairo_surface_t* RandomCoverage(std::mt19937& random, bool sparse) {
    cairo_surface_t* coverage = cairo_image_surface_create(CAIRO_FORMAT_A8, 7, 6);
    unsigned char* data = cairo_image_surface_get_data(coverage);
    const int stride = cairo_image_surface_get_stride(coverage);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 7; ++x) {
            const bool empty = sparse && (y == 3 || random() % 2 == 0);
            data[y * stride + x] = empty ? 0 : static_cast<unsigned char>(random() % 256);
        }
    }
    data[0] = 0xFF;  // full and empty coverage, both
    data[1] = 0;
    cairo_surface_mark_dirty(coverage);
    return coverage;
}

// A picture of 12 x 11 with some colour and alpha in it already, premultiplied.
cairo_surface_t* Backdrop(std::mt19937& random) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 12, 11);
    unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < 11; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < 12; ++x) {
            const uint32_t a = (x + y) % 3 == 0 ? 0 : random() % 256;
            auto channel = [&] { return a == 0 ? 0u : static_cast<uint32_t>(random() % (a + 1)); };
            row[x] = a << 24 | channel() << 16 | channel() << 8 | channel();
        }
    }
    cairo_surface_mark_dirty(picture);
    return picture;
}

void CairoMaskOver(cairo_surface_t* target, cairo_surface_t* coverage, double x, double y, uint32_t colour) {
    cairo_t* cr = cairo_create(target);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(coverage);
    cairo_matrix_t move;
    cairo_matrix_init_translate(&move, -x, -y);
    cairo_pattern_set_matrix(pattern, &move);
    const bool whole = x == std::floor(x) && y == std::floor(y);
    cairo_pattern_set_filter(pattern, whole ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
    cairo_mask(cr, pattern);
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    cairo_surface_flush(target);
}

bool SamePixels(cairo_surface_t* a, cairo_surface_t* b) {
    const int rows = cairo_image_surface_get_height(a);
    const int bytes = cairo_image_surface_get_width(a) * 4;
    for (int y = 0; y < rows; ++y) {
        if (std::memcmp(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a),
                        cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b), bytes) != 0)
            return false;
    }
    return true;
}

TEST(MaskOver, GivesCairoMasksPixelsForEveryMove) {
    std::mt19937 random(7);
    int cases = 0;
    for (int fy = 0; fy < 64; ++fy) {
        for (int fx = 0; fx < 64; ++fx) {
            for (double whole : {0.0, 2.0, -1.0}) {
                const double x = whole + fx / 64.0;
                const double y = 1.0 - whole + fy / 64.0;
                const uint32_t colour = (fx + fy) % 2 ? 0x505050 : static_cast<uint32_t>(random() & 0xFFFFFF);
                cairo_surface_t* coverage = RandomCoverage(random, (fx + fy + static_cast<int>(whole)) % 3 == 0);
                cairo_surface_t* ours = Backdrop(random);
                cairo_surface_t* theirs = cairo_surface_create_similar_image(ours, CAIRO_FORMAT_ARGB32, 12, 11);
                cairo_t* copy = cairo_create(theirs);
                cairo_set_source_surface(copy, ours, 0, 0);
                cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
                cairo_paint(copy);
                cairo_destroy(copy);
                MaskOver(ours, coverage, x, y, colour);
                CairoMaskOver(theirs, coverage, x, y, colour);
                ASSERT_TRUE(SamePixels(ours, theirs)) << "move " << x << ", " << y << " colour " << std::hex << colour;
                cairo_surface_destroy(theirs);
                cairo_surface_destroy(ours);
                cairo_surface_destroy(coverage);
                ++cases;
            }
        }
    }
    EXPECT_EQ(cases, 64 * 64 * 3);
}

}  // namespace
