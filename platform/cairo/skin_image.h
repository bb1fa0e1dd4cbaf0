// Skin images on Cairo: the embedded PNGs decoded into premultiplied ARGB32 image
// surfaces, held until the process ends.
#pragma once
#include <cairo.h>

#include <span>
#include <vector>

#include "ui/geometry.h"

// A part of the image already scaled to a destination size, so that an image drawn
// stretched on every frame (the glass panels) is resampled only once.
struct ScaledCopy {
    ImageRect src;
    int32_t width;
    int32_t height;
    cairo_surface_t* surface;
};

struct SkinImage {
    cairo_surface_t* surface = nullptr;  // image surface, premultiplied alpha
    int width = 0;
    int height = 0;
    mutable std::vector<ScaledCopy> scaledCopies;

    SkinImage(cairo_surface_t* decoded);
    ~SkinImage();
    SkinImage(const SkinImage&) = delete;
    SkinImage& operator=(const SkinImage&) = delete;
};

// Decodes PNG bytes; null if they are not a readable PNG. The image is kept until the
// process ends, as the skin elements expect.
SkinImage* DecodeSkinPng(std::span<const unsigned char> png);

// The embedded skin image of that id, decoded afresh (each element owns its copy);
// null for an unknown id.
SkinImage* LoadSkinPng(int id);
