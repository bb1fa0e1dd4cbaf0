/*
 * Renders skin image ops into pictures that are kept for reuse. Get looks an op up by its numbers;
 * on a miss it begins a drawing on the shared scratch surface, passes the graphics object to
 * DrawImageOp when both scales are 1 and to DrawScaledImageOp otherwise, and stores what Take cuts
 * out. Both drawing paths put the world transform back after a turned op, whose dst is measured
 * from its pivot.
 */
#include "platform/win32/image_pictures.h"

#include <algorithm>
#include <cmath>

#include "widget/display_scale.h"

using namespace Gdiplus::DllExports;

const Picture& ImagePictures::Get(const DecodedImage& image, const ImageOp& op, double scale, double setScale) {
    // The image counts by its address, so a DecodedImage must stay in place and unchanged while
    // its pictures are kept.
    Key key{&image,      op.src.x,     op.src.y,      op.src.width, op.src.height, op.dst.x,
            op.dst.y,    op.dst.width, op.dst.height, op.turned,    op.pivot.x,    op.pivot.y};
    auto found = pictures_.find(key);
    if (found != pictures_.end()) return found->second;
    ScratchSurface& scratch = ScratchOfSize(scratch_, DeviceFrameWidth(scale), DeviceFrameHeight(scale));
    if (Gdiplus::GpGraphics* graphics = scratch.Begin(DeviceFrameWidth(scale), DeviceFrameHeight(scale))) {
        if (scale == 1 && setScale == 1)
            DrawImageOp(graphics, image, op);
        else
            DrawScaledImageOp(graphics, image, op, scale, setScale);
    }
    // After a failed Begin, Take gives an empty picture, which is stored like any other. Map
    // entries do not move on insertion, so references handed out earlier stay valid.
    return pictures_[key] = scratch.Take(0, 0);
}

void DrawScaledImageOp(Gdiplus::GpGraphics* graphics, const DecodedImage& image, const ImageOp& op, double scale,
                       double setScale) {
    if (!image.picture || op.src.width <= 0 || op.src.height <= 0) return;
    // Only the part of src within the image is drawn, onto the same part of dst: the
    // wrap mode that keeps the edges sharp would otherwise fill the rest with mirrored
    // copies (a sprite's element may be taller than its frame).
    UINT imageWidth = 0, imageHeight = 0;
    GdipGetImageWidth(image.picture, &imageWidth);
    GdipGetImageHeight(image.picture, &imageHeight);
    // The image's width in units, less the start of src, is the limit: 300 pixels at a setScale of
    // 2 are 150 units, so a src at x 100 and 80 wide keeps 50.
    const int32_t srcWidth =
        std::min(op.src.width, static_cast<int32_t>(std::lround(imageWidth / setScale)) - op.src.x);
    const int32_t srcHeight =
        std::min(op.src.height, static_cast<int32_t>(std::lround(imageHeight / setScale)) - op.src.y);
    if (srcWidth <= 0 || srcHeight <= 0) return;
    // dst shrinks in the same proportion, which keeps the stretch: with 50 of 80 units left, a dst
    // 160 wide becomes 100. The guard on src above keeps the divisor from being zero.
    const int32_t dstWidth = op.dst.width * srcWidth / op.src.width;
    const int32_t dstHeight = op.dst.height * srcHeight / op.src.height;
    // Edges are converted first and subtracted after, so rectangles that share an edge in units
    // share it on the device too.
    const int32_t left = ToDevice(op.dst.x, scale), top = ToDevice(op.dst.y, scale);
    const int32_t width = ToDevice(op.dst.x + dstWidth, scale) - left;
    const int32_t height = ToDevice(op.dst.y + dstHeight, scale) - top;
    if (width <= 0 || height <= 0) return;
    GdipSetInterpolationMode(graphics, Gdiplus::InterpolationModeHighQualityBicubic);
    // Pixel centres at half pixels, so that a part drawn at its own size lands pixel for
    // pixel and a scaled one takes no half pixel from outside.
    GdipSetPixelOffsetMode(graphics, Gdiplus::PixelOffsetModeHalf);
    Gdiplus::GpImageAttributes* clamp = nullptr;
    GdipCreateImageAttributes(&clamp);
    // The bicubic filter samples beyond the image's border; with flipped tiling it finds the
    // border's own pixels mirrored there, where transparent ones would fade the edge.
    if (clamp) GdipSetImageAttributesWrapMode(clamp, Gdiplus::WrapModeTileFlipXY, 0, FALSE);
    const auto pivotX = static_cast<Gdiplus::REAL>(ToDevice(op.pivot.x, scale));
    const auto pivotY = static_cast<Gdiplus::REAL>(ToDevice(op.pivot.y, scale));
    if (op.turned) {
        GdipTranslateWorldTransform(graphics, pivotX, pivotY, Gdiplus::MatrixOrderPrepend);
        GdipRotateWorldTransform(graphics, 90.0f, Gdiplus::MatrixOrderPrepend);
    }
    GdipDrawImageRectRect(graphics, image.picture, static_cast<Gdiplus::REAL>(left), static_cast<Gdiplus::REAL>(top),
                          static_cast<Gdiplus::REAL>(width), static_cast<Gdiplus::REAL>(height),
                          static_cast<Gdiplus::REAL>(op.src.x * setScale), static_cast<Gdiplus::REAL>(op.src.y * setScale),
                          static_cast<Gdiplus::REAL>(srcWidth * setScale),
                          static_cast<Gdiplus::REAL>(srcHeight * setScale), Gdiplus::UnitPixel, clamp, nullptr,
                          nullptr);
    // Undone in the reverse order: the prepended turn back cancels the rotation first, then the
    // shift cancels. Swapped, the two would leave an offset behind.
    if (op.turned) {
        GdipRotateWorldTransform(graphics, -90.0f, Gdiplus::MatrixOrderPrepend);
        GdipTranslateWorldTransform(graphics, -pivotX, -pivotY, Gdiplus::MatrixOrderPrepend);
    }
    if (clamp) GdipDisposeImageAttributes(clamp);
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
    // With the pivot at (50, 20), the point (10, 4) of dst turns to (-4, 10) and lands at (46,
    // 30).
    GdipTranslateWorldTransform(graphics, pivotX, pivotY, Gdiplus::MatrixOrderPrepend);
    GdipRotateWorldTransform(graphics, 90.0f, Gdiplus::MatrixOrderPrepend);
    DrawImagePart(graphics, image, op.src, op.dst);
    GdipRotateWorldTransform(graphics, -90.0f, Gdiplus::MatrixOrderPrepend);
    GdipTranslateWorldTransform(graphics, -pivotX, -pivotY, Gdiplus::MatrixOrderPrepend);
}
