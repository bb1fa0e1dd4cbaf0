// Decoding the skin's PNG resources (type "PNG", integer ids) of a module.
#pragma once
#include "platform/win32/skin_image.h"

// The decoded image of resource id, or null when the module has no such resource.
// The image and the memory it is read from stay allocated until the process ends.
SkinImage* LoadPngResource(HMODULE module, int id);
