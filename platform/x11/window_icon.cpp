#include "platform/x11/window_icon.h"

#include <X11/Xatom.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <vector>

#include "platform/x11/icon_file.h"
#include "platform/x11/x11_window.h"

namespace {

// The sizes of _NET_WM_ICON: title bars and task lists pick the nearest.
constexpr int IconSides[] = {16, 32, 48};

// A bitmap entry on its own is no format gdk-pixbuf reads: it goes back into an ICO
// file of that one entry.
std::vector<uint8_t> SingleEntryIco(std::span<const uint8_t> bitmap) {
    const uint32_t size = static_cast<uint32_t>(bitmap.size());
    const int32_t width = static_cast<int32_t>(bitmap[4] | bitmap[5] << 8 | bitmap[6] << 16 | bitmap[7] << 24);
    const int32_t height = static_cast<int32_t>(bitmap[8] | bitmap[9] << 8 | bitmap[10] << 16 | bitmap[11] << 24) / 2;
    std::vector<uint8_t> ico = {0, 0, 1, 0, 1, 0,
                                static_cast<uint8_t>(width < 256 ? width : 0),
                                static_cast<uint8_t>(height < 256 ? height : 0),
                                0, 0, 1, 0, bitmap[14], bitmap[15],
                                static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                                static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 24),
                                22, 0, 0, 0};
    ico.insert(ico.end(), bitmap.begin(), bitmap.end());
    return ico;
}

// Decodes with the one loader the picture's format needs; nothing else is tried.
GdkPixbuf* DecodePicture(const IconPicture& picture) {
    std::vector<uint8_t> ico;
    std::span<const uint8_t> bytes = picture.bytes;
    if (picture.kind == IconPicture::Kind::Bitmap) {
        ico = SingleEntryIco(bytes);
        bytes = ico;
    }
    GdkPixbufLoader* loader =
        gdk_pixbuf_loader_new_with_type(picture.kind == IconPicture::Kind::Png ? "png" : "ico", nullptr);
    if (!loader) return nullptr;
    GdkPixbuf* decoded = nullptr;
    const bool written = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
    if (gdk_pixbuf_loader_close(loader, nullptr) && written) {
        decoded = gdk_pixbuf_loader_get_pixbuf(loader);
        if (decoded) g_object_ref(decoded);
    }
    g_object_unref(loader);
    return decoded;
}

// Appends one icon of _NET_WM_ICON: width, height, then rows of unpremultiplied
// 0xAARRGGBB, one pixel per long as format 32 properties are held by Xlib.
void AppendIcon(std::vector<unsigned long>& data, const GdkPixbuf* icon) {
    const int width = gdk_pixbuf_get_width(icon);
    const int height = gdk_pixbuf_get_height(icon);
    const int channels = gdk_pixbuf_get_n_channels(icon);
    const int stride = gdk_pixbuf_get_rowstride(icon);
    const bool alpha = gdk_pixbuf_get_has_alpha(icon);
    const guchar* pixels = gdk_pixbuf_read_pixels(icon);
    data.push_back(width);
    data.push_back(height);
    for (int y = 0; y < height; ++y) {
        const guchar* p = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width; ++x, p += channels) {
            unsigned long a = alpha ? p[3] : 0xFF;
            data.push_back(a << 24 | static_cast<unsigned long>(p[0]) << 16 | p[1] << 8 | p[2]);
        }
    }
}

}  // namespace

void SetWindowIconFromFile(X11Window& x11, const char* path) {
    std::optional<std::vector<uint8_t>> file = ReadIconFile(path);
    if (!file) return;
    std::optional<IconPicture> picture = PickIconPicture(*file);
    if (!picture) return;
    GdkPixbuf* decoded = DecodePicture(*picture);
    if (!decoded) return;
    std::vector<unsigned long> data;
    for (int side : IconSides) {
        GdkPixbuf* scaled = gdk_pixbuf_scale_simple(decoded, side, side, GDK_INTERP_BILINEAR);
        if (!scaled) continue;
        AppendIcon(data, scaled);
        g_object_unref(scaled);
    }
    g_object_unref(decoded);
    if (data.empty()) return;
    XChangeProperty(x11.display, x11.window, x11.atoms.netWmIcon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size()));
}
