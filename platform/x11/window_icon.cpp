#include "platform/x11/window_icon.h"

#include <X11/Xatom.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <vector>

#include "platform/x11/x11_window.h"

void SetWindowIconFromFile(X11Window& x11, const char* path) {
    GdkPixbuf* icon = gdk_pixbuf_new_from_file(path, nullptr);
    if (!icon) return;
    const int width = gdk_pixbuf_get_width(icon);
    const int height = gdk_pixbuf_get_height(icon);
    const int channels = gdk_pixbuf_get_n_channels(icon);
    const int stride = gdk_pixbuf_get_rowstride(icon);
    const bool alpha = gdk_pixbuf_get_has_alpha(icon);
    const guchar* pixels = gdk_pixbuf_read_pixels(icon);

    // _NET_WM_ICON: width, height, then rows of unpremultiplied 0xAARRGGBB, one
    // pixel per long as format 32 properties are held by Xlib.
    std::vector<unsigned long> data;
    data.reserve(2 + static_cast<size_t>(width) * height);
    data.push_back(width);
    data.push_back(height);
    for (int y = 0; y < height; ++y) {
        const guchar* p = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x, p += channels) {
            unsigned long a = alpha ? p[3] : 0xFF;
            data.push_back(a << 24 | static_cast<unsigned long>(p[0]) << 16 | p[1] << 8 | p[2]);
        }
    }
    XChangeProperty(x11.display, x11.window, x11.atoms.netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size()));
    g_object_unref(icon);
}
