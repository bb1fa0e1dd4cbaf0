// The skin's PNG files, compiled into the program (library veshtar_skin_data).
#pragma once
#include <span>

#include "ui/skin_image_id.h"

std::span<const unsigned char> SkinPngBytes(SkinImageId image);  // the bytes of the image's PNG file
