// The skin's PNG files, compiled into the program (library veshtar_skin_data).
#pragma once
#include <span>

#include "widget/skin_image_id.h"

// The bytes of the image's PNG file in the set (an index of SkinSets).
std::span<const unsigned char> SkinPngBytes(SkinImageId image, int set = 0);
