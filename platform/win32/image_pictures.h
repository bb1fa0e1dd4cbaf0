// Skin images as drawn onto the frame: each image op (a part of an image scaled onto a
// destination, maybe turned) is drawn once by GDI+ into a premultiplied picture and
// kept, so that later frames only composite it. The skin draws a fixed set of such ops
// (about twenty in their hover and press frames, and the day highlight at one of 42
// cells), so the pictures are kept for the window's life.
#pragma once
#include <map>
#include <memory>
#include <tuple>

#include "platform/win32/picture.h"
#include "platform/win32/skin_image.h"
#include "widget/draw_list.h"

class ImagePictures {
public:
    // The op's picture of the image, placed at the frame's origin. It is drawn where it
    // lies in the frame, on a frame-sized scratch surface: GDI+ cuts the edge rows and
    // columns of a scaled image by where they fall on the surface.
    // At a display scale the op's rectangles are in units: it is drawn from the set
    // whose pixels are setScale to the unit onto the frame at scale.
    const Picture& Get(const DecodedImage& image, const ImageOp& op, double scale = 1, double setScale = 1);

private:
    using Key = std::tuple<const DecodedImage*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                           int32_t, bool, int32_t, int32_t>;
    std::map<Key, Picture> pictures_;
    std::unique_ptr<ScratchSurface> scratch_;  // frame-sized, drawn on for each new op
};

// Draws the part src of the image onto dst of the graphics object's world space,
// source pixels outside the image contributing nothing.
void DrawImagePart(Gdiplus::GpGraphics* graphics, const DecodedImage& image, ImageRect src, ImageRect dst);
// Draws the op's part of the image, turned about its pivot where the op is turned.
void DrawImageOp(Gdiplus::GpGraphics* graphics, const DecodedImage& image, const ImageOp& op);
// Draws the op from a set of setScale pixels per unit onto a frame at scale, resampled
// with high-quality bicubic filtering.
void DrawScaledImageOp(Gdiplus::GpGraphics* graphics, const DecodedImage& image, const ImageOp& op, double scale,
                       double setScale);
