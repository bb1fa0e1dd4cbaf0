#include "platform/x11/frame_output.h"

#include <X11/extensions/shape.h>

#include <algorithm>
#include <bit>

#include "platform/x11/desktop_under.h"
#include "platform/x11/x11_window.h"
#include "widget/frame_damage.h"

namespace {

const uint32_t* Row(const uint32_t* pixels, int strideBytes, int y) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             static_cast<size_t>(y) * strideBytes);
}

void CombineRects(X11Window& x11, int kind, const OpaqueArea& area) {
    std::vector<XRectangle> xRects;
    for (const ShapeRect& r : area.Rects()) xRects.push_back({r.x, r.y, r.width, r.height});
    XShapeCombineRectangles(x11.display, x11.window, kind, 0, 0, xRects.data(), static_cast<int>(xRects.size()),
                            ShapeSet, YXBanded);
}

// The input shape always follows the area of any alpha. The bounding shape cuts the
// window to its visible pixels only while no compositing manager blends the alpha; a
// manager that starts or ends is noticed with the next frame.
void UpdateShape(X11Window& x11, bool opaqueChanged, bool visibleChanged, bool composited) {
    const bool compositorChanged = !x11.shapeSet || composited != x11.shapeComposited;
    if (opaqueChanged || compositorChanged) CombineRects(x11, ShapeInput, x11.opaqueArea);
    if (composited && compositorChanged)
        XShapeCombineMask(x11.display, x11.window, ShapeBounding, 0, 0, None, ShapeSet);
    else if (!composited && (visibleChanged || compositorChanged))
        CombineRects(x11, ShapeBounding, x11.visibleArea);
    x11.shapeComposited = composited;
    x11.shapeSet = true;
}

// x / 255 rounded down, exact for x up to 65534, in a form the compiler does for
// several pixels at once.
constexpr uint32_t Div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

}  // namespace

void BlendOverDesktop(const uint32_t* frame, int width, int strideBytes, const std::vector<uint32_t>& desktop,
                      Rect area, std::vector<uint32_t>& out) {
    out.resize(desktop.size());
    for (int y = area.top; y < area.bottom; ++y) {
        const uint32_t* row = Row(frame, strideBytes, y);
        const uint32_t* under = desktop.data() + static_cast<size_t>(y) * width;
        uint32_t* blended = out.data() + static_cast<size_t>(y) * width;
        for (int x = area.left; x < area.right; ++x) {
            const uint32_t pixel = row[x];
            // An opaque pixel hides the desktop: the formula below gives the pixel itself.
            // Most of a tick's damage lies on the opaque glass.
            if (pixel >> 24 == 0xFF) {
                blended[x] = pixel;
                continue;
            }
            const uint32_t cover = 255 - (pixel >> 24);
            const uint32_t red = ((pixel >> 16) & 0xFF) + Div255(((under[x] >> 16) & 0xFF) * cover + 127);
            const uint32_t green = ((pixel >> 8) & 0xFF) + Div255(((under[x] >> 8) & 0xFF) * cover + 127);
            const uint32_t blue = (pixel & 0xFF) + Div255((under[x] & 0xFF) * cover + 127);
            blended[x] = 0xFF000000u | std::min<uint32_t>(red, 255) << 16 | std::min<uint32_t>(green, 255) << 8 |
                         std::min<uint32_t>(blue, 255);
        }
    }
}

void PutPixels(X11Window& x11, const uint32_t* pixels, int strideBytes, Rect area) {
    if (IsEmpty(area)) return;
    const int width = area.right - area.left;
    // The longest request the server takes (in 4-byte units), less the put's header and
    // the length word a long request adds.
    const size_t longest = static_cast<size_t>(xcb_get_maximum_request_length(x11.connection)) * 4 - 28;
    const int bandRows = std::max(1, static_cast<int>(longest / (static_cast<size_t>(width) * 4)));
    const bool swap = (xcb_get_setup(x11.connection)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) !=
                      (std::endian::native == std::endian::little);
    for (int top = area.top; top < area.bottom; top += bandRows) {
        const int bottom = std::min(area.bottom, top + bandRows);
        x11.putPixels.clear();
        for (int y = top; y < bottom; ++y) {
            const uint32_t* row = Row(pixels, strideBytes, y);
            x11.putPixels.insert(x11.putPixels.end(), row + area.left, row + area.right);
        }
        if (swap)
            for (uint32_t& pixel : x11.putPixels) pixel = __builtin_bswap32(pixel);
        x11.lastPut = xcb_put_image(x11.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, x11.window, XGContextFromGC(x11.gc),
                                    static_cast<uint16_t>(width), static_cast<uint16_t>(bottom - top),
                                    static_cast<int16_t>(area.left), static_cast<int16_t>(top), 0,
                                    static_cast<uint8_t>(x11.depth),
                                    static_cast<uint32_t>(x11.putPixels.size() * sizeof(uint32_t)),
                                    reinterpret_cast<const uint8_t*>(x11.putPixels.data()))
                          .sequence;
    }
}

Rect ShowFrame(X11Window& x11, const uint32_t* pixels, int strideBytes, Rect area) {
    // A 24-bit window carries no alpha for a compositing manager to blend: always cut
    // it and lay it over the desktop ourselves.
    const bool composited = x11.depth == 32 && CompositingManagerRuns(x11);
    // A compositing manager that came or went, or another desktop under the window,
    // changes every pixel shown.
    const Rect whole{0, 0, x11.width, x11.height};
    if (!x11.shapeSet || composited != x11.shapeComposited) area = whole;
    if (!composited && RefreshDesktopUnder(x11)) area = whole;

    // Most changes of a frame (a clock's digits) are opaque pixels on the opaque glass:
    // the shapes stay, and the pixels need no desktop under them.
    const bool opaque = AllOpaque(pixels, strideBytes, area);
    const bool opaqueChanged =
        !(opaque && x11.opaqueArea.Holds(area)) && x11.opaqueArea.Rescan(pixels, x11.width, strideBytes, area);
    const bool visibleChanged =
        !(opaque && x11.visibleArea.Holds(area)) && x11.visibleArea.Rescan(pixels, x11.width, strideBytes, area);
    UpdateShape(x11, opaqueChanged, visibleChanged, composited);
    if (!composited && !opaque) {
        // The server shows the pixels as they are: lay them over the desktop first.
        BlendOverDesktop(pixels, x11.width, strideBytes, x11.desktop.pixels, area, x11.blended);
        pixels = x11.blended.data();
        strideBytes = x11.width * 4;
    }
    PutPixels(x11, pixels, strideBytes, area);
    return area;
}
