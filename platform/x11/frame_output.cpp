#include "platform/x11/frame_output.h"

#include <X11/extensions/shape.h>

#include <bit>

#include "platform/x11/x11_window.h"

namespace {

using Run = OpaqueArea::Run;

const uint32_t* Row(const uint32_t* pixels, int strideBytes, int y) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             static_cast<size_t>(y) * strideBytes);
}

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

std::vector<ShapeRect> BandedRects(const std::vector<std::vector<Run>>& rows) {
    std::vector<ShapeRect> rects;
    size_t bandStart = 0;  // first rectangle of the band that the previous row belongs to
    for (size_t y = 0; y < rows.size(); ++y) {
        if (y > 0 && rows[y] == rows[y - 1]) {
            for (size_t i = bandStart; i < rects.size(); ++i) ++rects[i].height;
            continue;
        }
        bandStart = rects.size();
        for (const Run& run : rows[y])
            rects.push_back({static_cast<int16_t>(run.left), static_cast<int16_t>(y),
                             static_cast<uint16_t>(run.right - run.left), 1});
    }
    return rects;
}

// The input shape always follows the opaque area. The bounding shape cuts the window
// to it only while no compositing manager blends the alpha; a manager that starts or
// ends is noticed with the next frame.
void UpdateShape(X11Window& x11, bool areaChanged) {
    // A 24-bit window carries no alpha for a compositing manager to blend: always cut.
    const bool composited = x11.depth == 32 && CompositingManagerRuns(x11);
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

std::vector<ShapeRect> OpaqueAreaRects(const uint32_t* pixels, int width, int height, int strideBytes) {
    OpaqueArea area;
    area.Rescan(pixels, width, strideBytes, 0, height);
    return area.Rects();
}

bool OpaqueArea::Rescan(const uint32_t* pixels, int width, int strideBytes, int top, int bottom) {
    if (rows_.size() < static_cast<size_t>(bottom)) rows_.resize(bottom);
    bool changed = false;
    std::vector<Run> runs;
    for (int y = top; y < bottom; ++y) {
        RowRuns(Row(pixels, strideBytes, y), width, runs);
        if (runs == rows_[y]) continue;
        std::swap(rows_[y], runs);
        changed = true;
    }
    return changed;
}

std::vector<ShapeRect> OpaqueArea::Rects() const { return BandedRects(rows_); }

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
