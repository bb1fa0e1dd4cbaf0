// The skin's ten PNG files, compiled into the program (library veshtar_skin_data).
#pragma once
#include <span>

// The bytes of the PNG file of a SkinImageId (ui/skin_element.h); empty for any other id.
std::span<const unsigned char> SkinPngBytes(int id);
