#include <gtest/gtest.h>

#include <iterator>

#include "platform/win32/png_resource.h"
#include "widget/skin_image_id.h"

using namespace Gdiplus::DllExports;

namespace {

// The resource ids of the Windows program, fixed once and for all.
constexpr int ResourceIds[] = {116,  1102, 1103, 1104, 1106, 1107, 1108, 1109, 1110,
                               1111, 1112, 1113, 1114, 1115, 1116, 1117, 1118};

}  // namespace

TEST(LoadPngResource, DecodesEverySkinPictureWithAlphaAtItsSize) {
    ASSERT_EQ(std::size(ResourceIds), static_cast<size_t>(SkinImageCount));
    const SkinPictures pictures = LoadSkinPictures(GetModuleHandleW(nullptr));
    for (int i = 0; i < SkinImageCount; ++i) {
        SCOPED_TRACE(ResourceIds[i]);
        EXPECT_EQ(ResourceIdOf(static_cast<SkinImageId>(i)), ResourceIds[i]);
        const DecodedImage* image = pictures[i];
        ASSERT_NE(image, nullptr);
        ASSERT_NE(image->picture, nullptr);
        UINT width = 0, height = 0;
        Gdiplus::PixelFormat format = 0;
        GdipGetImageWidth(image->picture, &width);
        GdipGetImageHeight(image->picture, &height);
        GdipGetImagePixelFormat(image->picture, &format);
        EXPECT_EQ(width, static_cast<UINT>(SkinImages[i].width));
        EXPECT_EQ(height, static_cast<UINT>(SkinImages[i].height));
        EXPECT_TRUE(format & PixelFormatAlpha);
    }
}

TEST(LoadPngResource, GivesNoImageForAnIdWithoutResource) {
    EXPECT_EQ(LoadPngResource(GetModuleHandleW(nullptr), 1105), nullptr);
}
