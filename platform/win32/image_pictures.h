// Skin images as drawn onto the frame: each part of an image scaled onto a destination
// rectangle is drawn once by GDI+ into a premultiplied picture and kept, so that later
// frames only composite it. The skin draws a fixed set of such parts (about twenty, and
// the day highlight at one of 42 cells), so the pictures are kept for the window's life.
#pragma once
#include <map>
#include <tuple>

#include "platform/win32/picture.h"
#include "platform/win32/skin_image.h"

class ImagePictures {
public:
    // The part src of the image scaled onto dst of the frame, placed at the frame's origin.
    // It is drawn where it lies in the frame, on a frame-sized scratch surface: GDI+ cuts
    // the edge rows and columns of a scaled image by where they fall on the surface.
    const Picture& Get(const SkinImage& image, ImageRect src, ImageRect dst);

private:
    using Key = std::tuple<const SkinImage*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t>;
    std::map<Key, Picture> pictures_;
};

// Draws the part src of the image onto dst of the graphics object's world space,
// source pixels outside the image contributing nothing.
void DrawImagePart(Gdiplus::GpGraphics* graphics, const SkinImage& image, ImageRect src, ImageRect dst);
