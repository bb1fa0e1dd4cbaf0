#include "platform/win32/png_resource.h"

#include <cstring>

#include "platform/win32/fatal_error.h"

using namespace Gdiplus::DllExports;

int ResourceIdOf(SkinImageId image) {
    constexpr int ids[] = {
#define SKIN_SET(scale, folder, idOffset)
#define SKIN_IMAGE(name, id, file, width, height, frames) id,
#include "widget/skin_images.def"
#undef SKIN_IMAGE
#undef SKIN_SET
    };
    return ids[static_cast<size_t>(image)];
}

DecodedImage* LoadPngResource(HMODULE module, int id) {
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), L"PNG");
    if (!found) return nullptr;
    DWORD size = SizeofResource(module, found);
    HGLOBAL resource = LoadResource(module, found);
    const void* bytes = resource ? LockResource(resource) : nullptr;
    if (!bytes) return nullptr;

    // GDI+ may read the picture from the stream for as long as the image lives, so the
    // block is copied once and never freed.
    HGLOBAL block = GlobalAlloc(GMEM_FIXED, size);
    if (!block) EndWithError(L"GlobalAlloc", GetLastError());  // out of memory: nothing can run
    std::memcpy(GlobalLock(block), bytes, size);
    IStream* stream = nullptr;
    if (CreateStreamOnHGlobal(block, FALSE, &stream) != S_OK) {
        GlobalUnlock(block);
        GlobalFree(block);
        FreeResource(resource);
        return nullptr;
    }
    Gdiplus::GpImage* picture = nullptr;
    GdipLoadImageFromStream(stream, &picture);  // an image that failed to decode draws nothing
    GlobalUnlock(block);
    stream->Release();  // the image holds its own reference
    FreeResource(resource);
    return new DecodedImage{picture};
}

SkinPictures LoadSkinPictures(HMODULE module, int set) {
    SkinPictures pictures{};
    for (int i = 0; i < SkinImageCount; ++i) {
        const int id = ResourceIdOf(static_cast<SkinImageId>(i)) + SkinSets[set].idOffset;
        pictures[i] = LoadPngResource(module, id);
    }
    return pictures;
}
