#include "platform/cairo/skin_image.h"

#include <cstring>

#include "res/skin_png.h"

namespace {

struct PngReader {
    std::span<const unsigned char> rest;
};

cairo_status_t ReadPngBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (length > reader->rest.size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->rest.data(), length);
    reader->rest = reader->rest.subspan(length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

DecodedImage::DecodedImage(cairo_surface_t* decoded)
    : surface(decoded),
      width(cairo_image_surface_get_width(decoded)),
      height(cairo_image_surface_get_height(decoded)) {}

DecodedImage::~DecodedImage() {
    for (ScaledCopy& copy : scaledCopies) cairo_surface_destroy(copy.surface);
    cairo_surface_destroy(surface);
}

std::unique_ptr<DecodedImage> DecodeSkinPng(std::span<const unsigned char> png) {
    if (png.empty()) return nullptr;
    PngReader reader{png};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadPngBytes, &reader);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return std::make_unique<DecodedImage>(surface);
}

std::unique_ptr<DecodedImage> LoadSkinPng(SkinImageId image) { return DecodeSkinPng(SkinPngBytes(image)); }
