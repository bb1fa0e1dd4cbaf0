#include "platform/x11/frame_output.h"

#include <X11/extensions/shape.h>

#include <algorithm>
#include <bit>

#include "platform/x11/desktop_under.h"
#include "platform/x11/x11_window.h"
#include "ui/geometry.h"

namespace {

struct Run {
    int left;
    int right;
    bool operator==(const Run&) const = default;
};

// Without a compositing manager the frame is laid over the desktop under it and the
// window cut to its visible pixels. The faintest edge pixels of the glass are left
// out, so that its edge stays clean; the clear glass itself (about an eighth opaque)
// stays in, since the pointer must reach it to move the widget.
constexpr uint32_t CutAlpha = 24;

void RowRuns(const uint32_t* row, int width, uint32_t minAlpha, std::vector<Run>& runs) {
    runs.clear();
    for (int x = 0; x < width;) {
        while (x < width && (row[x] >> 24) < minAlpha) ++x;
        if (x == width) break;
        int left = x;
        while (x < width && (row[x] >> 24) >= minAlpha) ++x;
        runs.push_back({left, x});
    }
}

void CombineRects(X11Window& x11, int kind, const std::vector<ShapeRect>& rects) {
    std::vector<XRectangle> xRects;
    xRects.reserve(rects.size());
    for (const ShapeRect& r : rects) xRects.push_back({r.x, r.y, r.width, r.height});
    XShapeCombineRectangles(x11.display, x11.window, kind, 0, 0, xRects.data(), static_cast<int>(xRects.size()),
                            ShapeSet, YXBanded);
}

// The input shape always follows the area of any alpha. The bounding shape cuts the
// window to its visible pixels only while no compositing manager blends the alpha; a
// manager that starts or ends is noticed with the next frame.
void UpdateShape(X11Window& x11, const uint32_t* pixels, int strideBytes, bool composited) {
    std::vector<ShapeRect> rects = OpaqueAreaRects(pixels, FrameWidth, FrameHeight, strideBytes);
    std::vector<ShapeRect> cut;
    if (!composited) cut = OpaqueAreaRects(pixels, FrameWidth, FrameHeight, strideBytes, CutAlpha);
    if (x11.shapeSet && rects == x11.shapeRects && cut == x11.boundingRects && composited == x11.shapeComposited)
        return;
    CombineRects(x11, ShapeInput, rects);
    if (composited)
        XShapeCombineMask(x11.display, x11.window, ShapeBounding, 0, 0, None, ShapeSet);
    else
        CombineRects(x11, ShapeBounding, cut);
    x11.shapeRects = std::move(rects);
    x11.boundingRects = std::move(cut);
    x11.shapeComposited = composited;
    x11.shapeSet = true;
}

}  // namespace

std::vector<ShapeRect> OpaqueAreaRects(const uint32_t* pixels, int width, int height, int strideBytes,
                                       uint32_t minAlpha) {
    std::vector<ShapeRect> rects;
    std::vector<Run> previous, current;
    size_t bandStart = 0;  // first rectangle of the band that the previous row belongs to
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                            static_cast<size_t>(y) * strideBytes);
        RowRuns(row, width, minAlpha, current);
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

void BlendOverDesktop(const uint32_t* frame, int width, int height, int strideBytes,
                      const std::vector<uint32_t>& desktop, std::vector<uint32_t>& out) {
    out.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(frame) +
                                                            static_cast<size_t>(y) * strideBytes);
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const uint32_t pixel = row[x];
            const uint32_t under = 255 - (pixel >> 24);
            uint32_t blended = 0xFF000000u;
            for (int shift : {16, 8, 0}) {
                const uint32_t channel = ((pixel >> shift) & 0xFF) + (((desktop[i] >> shift) & 0xFF) * under + 127) / 255;
                blended |= std::min<uint32_t>(channel, 255) << shift;
            }
            out[i] = blended;
        }
    }
}

void ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes) {
    const bool composited = CompositingManagerRuns(x11);
    UpdateShape(x11, pixels, strideBytes, composited);
    if (!composited) {
        // The server shows the pixels as they are: lay them over the desktop first.
        RefreshDesktopUnder(x11);
        BlendOverDesktop(pixels, FrameWidth, FrameHeight, strideBytes, x11.desktop.pixels, x11.blended);
        pixels = x11.blended.data();
        strideBytes = FrameWidth * 4;
    }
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
