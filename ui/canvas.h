// The drawing surface of one frame, as the platform offers it: images from a source
// rectangle onto a destination rectangle, world transforms, fonts and strings.
// Cairo implements it on Linux, GDI+ on Windows, a recorder in the tests.
#pragma once
#include <string_view>

#include "ui/geometry.h"

struct SkinImage;   // a decoded 32-bit picture with alpha; defined by each platform
struct CanvasFont;  // a font made by the canvas; defined by each platform

class Canvas {
public:
    virtual ~Canvas() = default;

    // Draws the part src of the image, scaled onto dst; source pixels outside the
    // image contribute nothing. A null image draws nothing.
    virtual void DrawImage(const SkinImage* image, ImageRect src, ImageRect dst) = 0;

    // Prepend to the world transform, so that points are first rotated or moved by
    // the newest operation, then by the older ones.
    virtual void PrependTranslate(float dx, float dy) = 0;
    virtual void PrependRotate(float degrees) = 0;

    // A font of the face with this cell height (ascent plus descent) in pixels,
    // weight 700 when bold else 400; null if none can be made.
    virtual CanvasFont* MakeFont(std::u16string_view face, int cellHeight, bool bold) = 0;
    // Draws the whole text on one line, anti-aliased, its layout box's top left at
    // (x, y), in an opaque colour. A null font draws nothing.
    virtual void DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) = 0;
    virtual void ReleaseFont(CanvasFont* font) = 0;
};
