// Decoding the skin's PNG resources (type "PNG", integer ids) of a module.
#pragma once
#include "platform/win32/skin_image.h"

// The resource id of a skin image in veshtar.rc, from the skin manifest.
int ResourceIdOf(SkinImageId image);

// The decoded image of resource id, or null when the module has no such resource.
// The image and the memory it is read from stay allocated until the process ends.
DecodedImage* LoadPngResource(HMODULE module, int id);

// Every skin image of the module, decoded once.
SkinPictures LoadSkinPictures(HMODULE module);
