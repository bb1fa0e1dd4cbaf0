#include <gtest/gtest.h>

#include "platform/win32/png_resource.h"
#include "ui/skin_element.h"

using namespace Gdiplus::DllExports;

namespace {

struct SkinPicture {
    int id;
    UINT width;
    UINT height;
};

constexpr SkinPicture SkinPictures[] = {
    {CheckBoxImage, 28, 14},     {TallGlassImage, 110, 335}, {CalendarSymbolImage, 80, 16},
    {DayHighlightImage, 32, 32}, {CloseCrossImage, 80, 17},  {LeftArrowImage, 56, 15},
    {TodayWordImage, 136, 21},   {MainGlassImage, 220, 255}, {SmallGlassImage, 220, 130},
    {RightArrowImage, 56, 15},
};

}  // namespace

TEST(LoadPngResource, DecodesEverySkinPictureWithAlphaAtItsSize) {
    for (const SkinPicture& expected : SkinPictures) {
        SCOPED_TRACE(expected.id);
        SkinImage* image = LoadPngResource(GetModuleHandleW(nullptr), expected.id);
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->picture, nullptr);
        UINT width = 0, height = 0;
        Gdiplus::PixelFormat format = 0;
        GdipGetImageWidth(image->picture, &width);
        GdipGetImageHeight(image->picture, &height);
        GdipGetImagePixelFormat(image->picture, &format);
        EXPECT_EQ(width, expected.width);
        EXPECT_EQ(height, expected.height);
        EXPECT_TRUE(format & PixelFormatAlpha);
    }
}

TEST(LoadPngResource, GivesNoImageForAnIdWithoutResource) {
    EXPECT_EQ(LoadPngResource(GetModuleHandleW(nullptr), 1105), nullptr);
}
