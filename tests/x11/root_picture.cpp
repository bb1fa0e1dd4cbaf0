// Sets a checkered picture as the root window's background and publishes it as
// _XROOTPMAP_ID, as wallpaper tools do; the picture outlives the tool.
//   root_picture #RRGGBB #RRGGBB    the two colours of the 16-pixel squares
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <bit>
#include <cstdio>
#include <cstdlib>

namespace {

// A colour of the default TrueColor visual.
unsigned long Pixel(const Visual* visual, unsigned long rgb) {
    auto place = [](unsigned long channel, unsigned long mask) {
        const int shift = std::countr_zero(mask);
        return (channel * (mask >> shift) / 255) << shift & mask;
    };
    return place(rgb >> 16 & 0xFF, visual->red_mask) | place(rgb >> 8 & 0xFF, visual->green_mask) |
           place(rgb & 0xFF, visual->blue_mask);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || argv[1][0] != '#' || argv[2][0] != '#') {
        std::fprintf(stderr, "usage: root_picture #RRGGBB #RRGGBB\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    const Window root = RootWindow(display, screen);
    const Visual* visual = DefaultVisual(display, screen);
    const int width = DisplayWidth(display, screen), height = DisplayHeight(display, screen);
    const unsigned long colours[2] = {Pixel(visual, std::strtoul(argv[1] + 1, nullptr, 16)),
                                      Pixel(visual, std::strtoul(argv[2] + 1, nullptr, 16))};

    Pixmap picture = XCreatePixmap(display, root, width, height, DefaultDepth(display, screen));
    GC gc = XCreateGC(display, picture, 0, nullptr);
    for (int y = 0; y < height; y += 16) {
        for (int x = 0; x < width; x += 16) {
            XSetForeground(display, gc, colours[(x / 16 + y / 16) % 2]);
            XFillRectangle(display, picture, gc, x, y, 16, 16);
        }
    }
    XFreeGC(display, gc);
    XSetWindowBackgroundPixmap(display, root, picture);
    XClearWindow(display, root);
    XChangeProperty(display, root, XInternAtom(display, "_XROOTPMAP_ID", False), XA_PIXMAP, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&picture), 1);
    XSetCloseDownMode(display, RetainPermanent);
    XCloseDisplay(display);
    return 0;
}
