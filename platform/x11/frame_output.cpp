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
    // The picture is 32-bit pixels in this machine's byte order; Xlib swaps them if the
    // server's order differs.
    XImage* image = XCreateImage(x11.display, x11.visual, x11.depth, ZPixmap, 0,
                                 const_cast<char*>(reinterpret_cast<const char*>(pixels)), x11.width, x11.height,
                                 32, strideBytes);
    if (!image) return area;
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XPutImage(x11.display, x11.window, x11.gc, image, area.left, area.top, area.left, area.top,
              static_cast<unsigned>(area.right - area.left), static_cast<unsigned>(area.bottom - area.top));
    image->data = nullptr;  // the pixels belong to the frame surface or to x11.blended
    XDestroyImage(image);
    return area;
}
