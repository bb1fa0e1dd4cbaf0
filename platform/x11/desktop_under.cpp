#include "platform/x11/desktop_under.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <optional>

#include "platform/x11/x11_window.h"
#include "widget/geometry.h"

namespace {

Pixmap RootPicture(X11Window& x11) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    Pixmap picture = None;
    if (XGetWindowProperty(x11.display, x11.root, x11.atoms.rootPixmap, 0, 1, False, XA_PIXMAP, &type, &format,
                           &count, &after, &data) == Success &&
        type == XA_PIXMAP && format == 32 && count == 1) {
        picture = static_cast<Pixmap>(*reinterpret_cast<unsigned long*>(data));
    }
    if (data) XFree(data);
    return picture;
}

// One channel of a pixel of the root's visual as 8 bits.
uint32_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long top = mask >> shift;
    return static_cast<uint32_t>(((pixel & mask) >> shift) * 255 / top);
}

// A pixel of the root's visual as 0xRRGGBB.
uint32_t ToRgb(X11Window& x11, unsigned long pixel) {
    const Visual* visual = DefaultVisual(x11.display, x11.screen);
    return Channel(pixel, visual->red_mask) << 16 | Channel(pixel, visual->green_mask) << 8 |
           Channel(pixel, visual->blue_mask);
}

// The picture's pixels that lie under the window; the rest stays black. A picture
// that went away (its owner ended) reads as nothing, and the error is ignored.
void ReadPicture(X11Window& x11, Pixmap picture, std::vector<uint32_t>& pixels) {
    Window root;
    int px, py;
    unsigned width, height, border, depth;
    if (!XGetGeometry(x11.display, picture, &root, &px, &py, &width, &height, &border, &depth)) return;
    const int left = std::max(x11.rootX, 0);
    const int top = std::max(x11.rootY, 0);
    const int right = std::min<int>(x11.rootX + x11.width, static_cast<int>(width));
    const int bottom = std::min<int>(x11.rootY + x11.height, static_cast<int>(height));
    if (left >= right || top >= bottom) return;
    XImage* image =
        XGetImage(x11.display, picture, left, top, right - left, bottom - top, AllPlanes, ZPixmap);
    if (!image) return;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            pixels[static_cast<size_t>(y - x11.rootY) * x11.width + (x - x11.rootX)] =
                ToRgb(x11, XGetPixel(image, x - left, y - top));
        }
    }
    XDestroyImage(image);
}

// What the root shows at the point; black if that lies off the screen.
uint32_t RootColourAt(X11Window& x11, int x, int y) {
    XImage* image = XGetImage(x11.display, x11.root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    const uint32_t colour = ToRgb(x11, XGetPixel(image, 0, 0));
    XDestroyImage(image);
    return colour;
}

// The root's colour where the root itself shows at a corner of the window (the glass
// leaves the right one clear, which the window's shape cuts away); none where every
// corner is off the screen or under a window, whose pixels would be read instead.
std::optional<uint32_t> RootColourBesideWindow(X11Window& x11) {
    const int right = x11.rootX + x11.width - 1, bottom = x11.rootY + x11.height - 1;
    const Point corners[] = {{right, x11.rootY}, {x11.rootX, x11.rootY}, {right, bottom}, {x11.rootX, bottom}};
    const int screenWidth = DisplayWidth(x11.display, x11.screen), screenHeight = DisplayHeight(x11.display, x11.screen);
    for (const Point& corner : corners) {
        if (corner.x < 0 || corner.y < 0 || corner.x >= screenWidth || corner.y >= screenHeight) continue;
        int x = 0, y = 0;
        Window child = None;
        if (XTranslateCoordinates(x11.display, x11.root, x11.root, corner.x, corner.y, &x, &y, &child) && child == None)
            return RootColourAt(x11, corner.x, corner.y);
    }
    return std::nullopt;
}

// How many seconds the root's colour is watched after a new read: a tool that took the
// picture away may set the colour a moment later.
constexpr int ColourChecksAfterChange = 10;

// Forgets the read when the root, without a picture, shows another colour now; read at
// most once a second, and only while a change is being watched.
void CheckRootColour(X11Window& x11) {
    DesktopUnder& desktop = x11.desktop;
    if (!desktop.read || desktop.picture || desktop.colourChecksLeft == 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - desktop.colourChecked < std::chrono::seconds(1)) return;
    desktop.colourChecked = now;
    --desktop.colourChecksLeft;
    const std::optional<uint32_t> colour = RootColourBesideWindow(x11);
    if (!colour || *colour == desktop.colour) return;
    desktop.colour = *colour;
    desktop.read = false;
}

}  // namespace

bool RefreshDesktopUnder(X11Window& x11) {
    DesktopUnder& desktop = x11.desktop;
    if (!desktop.colourRead) {
        desktop.colour = RootColourAt(x11, x11.rootX, x11.rootY);
        desktop.colourRead = true;
    }
    CheckRootColour(x11);
    // Another picture, or the same drawn anew, comes with a PropertyNotify on the root,
    // which forgets the read: until then it stands without asking the server.
    if (desktop.read && desktop.x == x11.rootX && desktop.y == x11.rootY) return false;
    const Pixmap picture = RootPicture(x11);
    desktop.pixels.assign(static_cast<size_t>(x11.width) * x11.height, picture != None ? 0 : desktop.colour);
    if (picture != None) ReadPicture(x11, picture, desktop.pixels);
    desktop.picture = picture != None;
    desktop.colourChecksLeft = ColourChecksAfterChange;
    desktop.x = x11.rootX;
    desktop.y = x11.rootY;
    desktop.read = true;
    return true;
}
