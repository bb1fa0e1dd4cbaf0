#include "platform/win32/image_pictures.h"

using namespace Gdiplus::DllExports;

const Picture& ImagePictures::Get(const SkinImage& image, ImageRect src, ImageRect dst) {
    Key key{&image, src.x, src.y, src.width, src.height, dst.x, dst.y, dst.width, dst.height};
    auto found = pictures_.find(key);
    if (found != pictures_.end()) return found->second;
    ScratchSurface scratch(FrameWidth, FrameHeight);
    if (scratch.Graphics()) DrawImagePart(scratch.Graphics(), image, src, dst);
    return pictures_[key] = scratch.Take(0, 0);
}

void DrawImagePart(Gdiplus::GpGraphics* graphics, const SkinImage& image, ImageRect src, ImageRect dst) {
    if (!image.picture || dst.width <= 0 || dst.height <= 0) return;
    GdipDrawImageRectRectI(graphics, image.picture, dst.x, dst.y, dst.width, dst.height, src.x, src.y, src.width,
                           src.height, Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
}
