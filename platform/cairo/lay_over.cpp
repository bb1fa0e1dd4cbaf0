#include "platform/cairo/lay_over.h"

#include <pixman.h>

#include <cstdint>
#include <cstring>

namespace {

const cairo_user_data_key_t PixmanImageKey{};

void UnrefPixmanImage(void* image) { pixman_image_unref(static_cast<pixman_image_t*>(image)); }

// Pixman's image of the surface's pixels, made once and kept with the surface, which owns
// the pixels for its whole life: a tick lays a few pictures and should not make an image
// for each. Null for a surface it cannot lay.
pixman_image_t* PixmanImageOf(cairo_surface_t* surface) {
    if (auto* kept = static_cast<pixman_image_t*>(cairo_surface_get_user_data(surface, &PixmanImageKey))) return kept;
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    pixman_format_code_t format;
    switch (cairo_image_surface_get_format(surface)) {
        case CAIRO_FORMAT_ARGB32: format = PIXMAN_a8r8g8b8; break;
        case CAIRO_FORMAT_RGB24: format = PIXMAN_x8r8g8b8; break;
        default: return nullptr;
    }
    pixman_image_t* image = pixman_image_create_bits_no_clear(
        format, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
        reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)), cairo_image_surface_get_stride(surface));
    if (image && cairo_surface_set_user_data(surface, &PixmanImageKey, image, UnrefPixmanImage) != CAIRO_STATUS_SUCCESS) {
        pixman_image_unref(image);
        return nullptr;
    }
    return image;
}

// Whether the picture's pixels in the area are all opaque, where "over" gives the
// picture's own pixels: they are then copied, which costs a fraction of blending.
// An RGB24 picture always is.
bool Opaque(cairo_surface_t* picture, Rect area) {
    if (cairo_image_surface_get_format(picture) != CAIRO_FORMAT_ARGB32) return true;
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    // Row by row, and-ed, which the compiler does for several pixels at once; a text's
    // picture shows itself not opaque in its first row.
    for (int y = area.top; y < area.bottom; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint32_t all = 0xFFFFFFFFu;
        for (int x = area.left; x < area.right; ++x) all &= row[x];
        if (all >> 24 != 0xFF) return false;
    }
    return true;
}

Rect Bounds(cairo_surface_t* surface, int dx, int dy) {
    return Rect{dx, dy, dx + cairo_image_surface_get_width(surface), dy + cairo_image_surface_get_height(surface)};
}

}  // namespace

bool LaysDirectly(cairo_surface_t* target) {
    return cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE &&
           cairo_image_surface_get_format(target) == CAIRO_FORMAT_ARGB32;
}

bool LayOver(cairo_surface_t* target, cairo_surface_t* picture, int dx, int dy, Rect area) {
    pixman_image_t* from = PixmanImageOf(picture);
    if (!from) return false;
    const Rect r = Intersection(Intersection(area, Bounds(picture, dx, dy)), Bounds(target, 0, 0));
    if (IsEmpty(r)) return true;
    pixman_image_t* to = PixmanImageOf(target);
    if (!to) return false;
    const Rect source{r.left - dx, r.top - dy, r.right - dx, r.bottom - dy};
    pixman_image_composite32(Opaque(picture, source) ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, from, nullptr, to,
                             source.left, source.top, 0, 0, r.left, r.top, r.right - r.left, r.bottom - r.top);
    return true;
}

void CopyPixels(cairo_surface_t* target, cairo_surface_t* source, Rect area) {
    const Rect r = Intersection(area, Bounds(target, 0, 0));
    if (IsEmpty(r)) return;
    unsigned char* to = cairo_image_surface_get_data(target);
    const unsigned char* from = cairo_image_surface_get_data(source);
    const int stride = cairo_image_surface_get_stride(target);
    for (int y = r.top; y < r.bottom; ++y) {
        const size_t at = static_cast<size_t>(y) * stride + static_cast<size_t>(r.left) * 4;
        std::memcpy(to + at, from + at, static_cast<size_t>(r.right - r.left) * 4);
    }
}

void ClearPixels(cairo_surface_t* target, Rect area) {
    const Rect r = Intersection(area, Bounds(target, 0, 0));
    if (IsEmpty(r)) return;
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    for (int y = r.top; y < r.bottom; ++y)
        std::memset(data + static_cast<size_t>(y) * stride + static_cast<size_t>(r.left) * 4, 0,
                    static_cast<size_t>(r.right - r.left) * 4);
}
