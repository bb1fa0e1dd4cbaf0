#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "res/skin_png.h"
#include "ui/skin_element.h"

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

struct ImageCase {
    SkinImageId id;
    uint32_t width;
    uint32_t height;
};

constexpr ImageCase SkinImages[] = {
    {CheckBoxImage, 28, 14},        {TallGlassImage, 110, 335}, {CalendarSymbolImage, 80, 16},
    {DayHighlightImage, 32, 32},    {CloseCrossImage, 80, 17},  {LeftArrowImage, 56, 15},
    {TodayWordImage, 136, 21},      {MainGlassImage, 220, 255}, {SmallGlassImage, 220, 130},
    {RightArrowImage, 56, 15},
};

}  // namespace

TEST(SkinPngBytes, EveryImageIsAnRgbaPngOfItsSize) {
    for (const ImageCase& image : SkinImages) {
        SCOPED_TRACE(image.id);
        PngHeader header{};
        ASSERT_TRUE(ReadHeader(SkinPngBytes(image.id), header));
        EXPECT_EQ(header.width, image.width);
        EXPECT_EQ(header.height, image.height);
        EXPECT_EQ(header.bitDepth, 8);
        EXPECT_EQ(header.colourType, 6);  // truecolour with alpha
    }
}

TEST(SkinPngBytes, UnknownIdsHaveNoBytes) {
    for (int id : {0, -1, 115, 1101, 1105, 1112}) {
        EXPECT_TRUE(SkinPngBytes(id).empty()) << id;
    }
}
