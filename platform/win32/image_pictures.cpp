#include "platform/win32/image_pictures.h"

using namespace Gdiplus::DllExports;

const Picture& ImagePictures::Get(const DecodedImage& image, const ImageOp& op) {
    Key key{&image,      op.src.x,     op.src.y,      op.src.width, op.src.height, op.dst.x,
            op.dst.y,    op.dst.width, op.dst.height, op.turned,    op.pivot.x,    op.pivot.y};
    auto found = pictures_.find(key);
    if (found != pictures_.end()) return found->second;
    ScratchSurface scratch(FrameWidth, FrameHeight);
    if (scratch.Graphics()) DrawImageOp(scratch.Graphics(), image, op);
    return pictures_[key] = scratch.Take(0, 0);
}

void DrawImagePart(Gdiplus::GpGraphics* graphics, const DecodedImage& image, ImageRect src, ImageRect dst) {
    if (!image.picture || dst.width <= 0 || dst.height <= 0) return;
    GdipDrawImageRectRectI(graphics, image.picture, dst.x, dst.y, dst.width, dst.height, src.x, src.y, src.width,
                           src.height, Gdiplus::UnitPixel, nullptr, nullptr, nullptr);
}

void DrawImageOp(Gdiplus::GpGraphics* graphics, const DecodedImage& image, const ImageOp& op) {
    if (!op.turned) {
        DrawImagePart(graphics, image, op.src, op.dst);
        return;
    }
    // Moved to the pivot, then turned a quarter clockwise (both prepended, so points are
    // turned first), and back to the identity afterwards.
    const auto pivotX = static_cast<Gdiplus::REAL>(op.pivot.x);
    const auto pivotY = static_cast<Gdiplus::REAL>(op.pivot.y);
    GdipTranslateWorldTransform(graphics, pivotX, pivotY, Gdiplus::MatrixOrderPrepend);
    GdipRotateWorldTransform(graphics, 90.0f, Gdiplus::MatrixOrderPrepend);
    DrawImagePart(graphics, image, op.src, op.dst);
    GdipRotateWorldTransform(graphics, -90.0f, Gdiplus::MatrixOrderPrepend);
    GdipTranslateWorldTransform(graphics, -pivotX, -pivotY, Gdiplus::MatrixOrderPrepend);
}
