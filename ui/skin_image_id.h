// The skin's images by name, with their sizes, from ui/skin_images.def. What a backend
// needs to find one (a resource id, the embedded PNG) lies behind the name, in the
// backend.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class SkinImageId : uint8_t {
#define SKIN_IMAGE(name, id, file, width, height, frames) name,
#include "ui/skin_images.def"
#undef SKIN_IMAGE
};

struct SkinImageInfo {
    std::string_view name;
    std::string_view file;  // in res/, without .png
    int width;
    int height;
    int frames;             // sprite frames side by side, each width / frames wide
};

inline constexpr SkinImageInfo SkinImages[] = {
#define SKIN_IMAGE(name, id, file, width, height, frames) {#name, file, width, height, frames},
#include "ui/skin_images.def"
#undef SKIN_IMAGE
};

inline constexpr int SkinImageCount = static_cast<int>(std::size(SkinImages));

constexpr const SkinImageInfo& InfoOf(SkinImageId image) { return SkinImages[static_cast<size_t>(image)]; }
