#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "res/skin_png.h"
#include <string>

#include "widget/skin_image_id.h"

namespace {

struct PngHeader {
    uint32_t width;
    uint32_t height;
    uint8_t bitDepth;
    uint8_t colourType;
};

uint32_t BigEndian32(std::span<const unsigned char> b) {
    return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3];
}

// The signature, then the first chunk, which must be IHDR: length 13, type, width,
// height, bit depth, colour type.
bool ReadHeader(std::span<const unsigned char> png, PngHeader& header) {
    constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 33 || !std::equal(signature.begin(), signature.end(), png.begin())) return false;
    if (BigEndian32(png.subspan(8)) != 13 || !std::equal(png.begin() + 12, png.begin() + 16, "IHDR")) return false;
    header = {BigEndian32(png.subspan(16)), BigEndian32(png.subspan(20)), png[24], png[25]};
    return true;
}

}  // namespace

TEST(SkinPngBytes, EveryImageIsAnRgbaPngOfItsManifestSize) {
    for (int i = 0; i < SkinImageCount; ++i) {
        const SkinImageInfo& info = SkinImages[i];
        SCOPED_TRACE(std::string(info.name));
        PngHeader header{};
        ASSERT_TRUE(ReadHeader(SkinPngBytes(static_cast<SkinImageId>(i)), header));
        EXPECT_EQ(header.width, static_cast<uint32_t>(info.width));
        EXPECT_EQ(header.height, static_cast<uint32_t>(info.height));
        EXPECT_EQ(header.bitDepth, 8);
        EXPECT_EQ(header.colourType, 6);  // truecolour with alpha
        EXPECT_EQ(info.width % info.frames, 0);
    }
}
