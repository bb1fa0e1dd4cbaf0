// The skin's images by name, with their sizes, from ui/skin_images.def. What a backend
// needs to find one (a resource id, the embedded PNG) lies behind the name, in the
// backend.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class SkinImageId : uint8_t {
#define SKIN_SET(scale, folder, idOffset)
#define SKIN_IMAGE(name, id, file, width, height, frames) name,
#include "widget/skin_images.def"
#undef SKIN_IMAGE
#undef SKIN_SET
};

struct SkinImageInfo {
    std::string_view name;
    std::string_view file;  // in res/, without .png
    int width;
    int height;
    int frames;             // sprite frames side by side, each width / frames wide
};

inline constexpr SkinImageInfo SkinImages[] = {
#define SKIN_SET(scale, folder, idOffset)
#define SKIN_IMAGE(name, id, file, width, height, frames) {#name, file, width, height, frames},
#include "widget/skin_images.def"
#undef SKIN_IMAGE
#undef SKIN_SET
};

inline constexpr int SkinImageCount = static_cast<int>(std::size(SkinImages));

constexpr const SkinImageInfo& InfoOf(SkinImageId image) { return SkinImages[static_cast<size_t>(image)]; }

// A set of every skin image drawn for one display scale: `scale` image pixels to the
// frame's unit.
struct SkinSetInfo {
    double scale;
    std::string_view folder;  // in res/; empty for the 1x set
    int idOffset;             // added to an image's Windows resource id
};

inline constexpr SkinSetInfo SkinSets[] = {
#define SKIN_IMAGE(name, id, file, width, height, frames)
#define SKIN_SET(scale, folder, idOffset) {scale, folder, idOffset},
#include "widget/skin_images.def"
#undef SKIN_SET
#undef SKIN_IMAGE
};

inline constexpr int SkinSetCount = static_cast<int>(std::size(SkinSets));

// The set a frame at display scale s draws from: the smallest at or above s, or the
// largest for a scale beyond them all. Its images are only ever scaled down.
constexpr int SkinSetFor(double s) {
    for (int i = 0; i < SkinSetCount; ++i)
        if (SkinSets[i].scale >= s) return i;
    return SkinSetCount - 1;
}
