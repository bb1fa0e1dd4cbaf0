// The Windows form of a skin image: a GDI+ image decoded from the program's resources.
#pragma once
#include <array>

#include "platform/win32/gdiplus_api.h"
#include "widget/skin_image_id.h"

struct DecodedImage {
    Gdiplus::GpImage* picture = nullptr;
};

// Every skin image by its name; null where one is missing.
using SkinPictures = std::array<const DecodedImage*, SkinImageCount>;
