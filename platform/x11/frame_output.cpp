#include "platform/x11/frame_output.h"

#include <X11/extensions/shape.h>

#include <bit>

#include "platform/x11/x11_window.h"
#include "ui/geometry.h"

namespace {

struct Run {
    int left;
    int right;
    bool operator==(const Run&) const = default;
};

void RowRuns(const uint32_t* row, int width, std::vector<Run>& runs) {
    runs.clear();
    for (int x = 0; x < width;) {
        while (x < width && (row[x] >> 24) == 0) ++x;
        if (x == width) break;
        int left = x;
        while (x < width && (row[x] >> 24) != 0) ++x;
        runs.push_back({left, x});
    }
}

// The input shape always follows the opaque area. The bounding shape cuts the window
// to it only while no compositing manager blends the alpha; a manager that starts or
// ends is noticed with the next frame.
void UpdateShape(X11Window& x11, std::vector<ShapeRect> rects) {
    // A 24-bit window carries no alpha for a compositing manager to blend: always cut.
    const bool composited = x11.depth == 32 && CompositingManagerRuns(x11);
    if (x11.shapeSet && rects == x11.shapeRects && composited == x11.shapeComposited) return;
    std::vector<XRectangle> xRects;
    xRects.reserve(rects.size());
    for (const ShapeRect& r : rects) xRects.push_back({r.x, r.y, r.width, r.height});
    XShapeCombineRectangles(x11.display, x11.window, ShapeInput, 0, 0, xRects.data(), static_cast<int>(xRects.size()),
                            ShapeSet, YXBanded);
    if (composited)
        XShapeCombineMask(x11.display, x11.window, ShapeBounding, 0, 0, None, ShapeSet);
    else
        XShapeCombineRectangles(x11.display, x11.window, ShapeBounding, 0, 0, xRects.data(),
                                static_cast<int>(xRects.size()), ShapeSet, YXBanded);
    x11.shapeRects = std::move(rects);
    x11.shapeComposited = composited;
    x11.shapeSet = true;
}

}  // namespace

std::vector<ShapeRect> OpaqueAreaRects(const uint32_t* pixels, int width, int height, int strideBytes) {
    std::vector<ShapeRect> rects;
    std::vector<Run> previous, current;
    size_t bandStart = 0;  // first rectangle of the band that the previous row belongs to
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                            static_cast<size_t>(y) * strideBytes);
        RowRuns(row, width, current);
        if (y > 0 && current == previous) {
            for (size_t i = bandStart; i < rects.size(); ++i) ++rects[i].height;
        } else {
            bandStart = rects.size();
            for (const Run& run : current)
                rects.push_back({static_cast<int16_t>(run.left), static_cast<int16_t>(y),
                                 static_cast<uint16_t>(run.right - run.left), 1});
        }
        std::swap(previous, current);
    }
    return rects;
}

void ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes) {
    UpdateShape(x11, OpaqueAreaRects(pixels, FrameWidth, FrameHeight, strideBytes));
    // The picture is the frame surface's memory as it is: 32-bit pixels in this
    // machine's byte order; Xlib swaps them if the server's order differs.
    XImage* image = XCreateImage(x11.display, x11.visual, x11.depth, ZPixmap, 0,
                                 const_cast<char*>(reinterpret_cast<const char*>(pixels)), FrameWidth, FrameHeight,
                                 32, strideBytes);
    if (!image) return;
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XPutImage(x11.display, x11.window, x11.gc, image, 0, 0, 0, 0, FrameWidth, FrameHeight);
    image->data = nullptr;  // the surface owns the pixels
    XDestroyImage(image);
}
