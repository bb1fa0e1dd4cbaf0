#include "platform/x11/frame_output.h"

#include <X11/extensions/shape.h>

#include <bit>

#include "platform/x11/x11_window.h"

namespace {

// The input shape always follows the opaque area. The bounding shape cuts the window
// to it only while no compositing manager blends the alpha; a manager that starts or
// ends is noticed with the next frame.
void UpdateShape(X11Window& x11, bool areaChanged) {
    const bool composited = CompositingManagerRuns(x11);
    if (x11.shapeSet && !areaChanged && composited == x11.shapeComposited) return;
    std::vector<XRectangle> xRects;
    for (const ShapeRect& r : x11.opaqueArea.Rects()) xRects.push_back({r.x, r.y, r.width, r.height});
    XShapeCombineRectangles(x11.display, x11.window, ShapeInput, 0, 0, xRects.data(), static_cast<int>(xRects.size()),
                            ShapeSet, YXBanded);
    if (composited)
        XShapeCombineMask(x11.display, x11.window, ShapeBounding, 0, 0, None, ShapeSet);
    else
        XShapeCombineRectangles(x11.display, x11.window, ShapeBounding, 0, 0, xRects.data(),
                                static_cast<int>(xRects.size()), ShapeSet, YXBanded);
    x11.shapeComposited = composited;
    x11.shapeSet = true;
}

}  // namespace

void ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes, Rect area) {
    const bool areaChanged = x11.opaqueArea.Rescan(pixels, FrameWidth, strideBytes, area.top, area.bottom);
    UpdateShape(x11, areaChanged);
    // The picture is the frame surface's memory as it is: 32-bit pixels in this
    // machine's byte order; Xlib swaps them if the server's order differs.
    XImage* image = XCreateImage(x11.display, x11.visual, x11.depth, ZPixmap, 0,
                                 const_cast<char*>(reinterpret_cast<const char*>(pixels)), FrameWidth, FrameHeight,
                                 32, strideBytes);
    if (!image) return;
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XPutImage(x11.display, x11.window, x11.gc, image, area.left, area.top, area.left, area.top,
              static_cast<unsigned>(area.right - area.left), static_cast<unsigned>(area.bottom - area.top));
    image->data = nullptr;  // the surface owns the pixels
    XDestroyImage(image);
}
