// Skin images on Cairo: PNGs decoded into premultiplied ARGB32 image surfaces.
#pragma once
#include <cairo.h>

#include <memory>
#include <span>
#include <vector>

#include "widget/geometry.h"
#include "widget/skin_image_id.h"

// A part of the image already scaled to a destination size, so that an image drawn
// stretched on every frame (the glass panels) is resampled only once.
struct ScaledCopy {
    ImageRect src;
    int32_t width;
    int32_t height;
    cairo_surface_t* surface;
};

struct DecodedImage {
    cairo_surface_t* surface = nullptr;  // image surface, premultiplied alpha
    int width = 0;
    int height = 0;
    mutable std::vector<ScaledCopy> scaledCopies;

    explicit DecodedImage(cairo_surface_t* decoded);
    ~DecodedImage();
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;
};

// Decodes PNG bytes; null if they are not a readable PNG.
std::unique_ptr<DecodedImage> DecodeSkinPng(std::span<const unsigned char> png);

// The embedded skin image of the set (an index of SkinSets), decoded; null if its
// bytes cannot be read.
std::unique_ptr<DecodedImage> LoadSkinPng(SkinImageId image, int set = 0);
