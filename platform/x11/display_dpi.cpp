#include "platform/x11/display_dpi.h"

#include <X11/Xatom.h>
#include <X11/Xresource.h>

#include <cstdlib>

#include "widget/display_scale.h"

double ScaleOfResources(const char* resources) {
    if (!resources) return 1;
    static const bool initialised = (XrmInitialize(), true);
    (void)initialised;
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database) return 1;
    char* type = nullptr;
    XrmValue value{};
    double scale = 1;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        char* end = nullptr;
        const double dpi = std::strtod(value.addr, &end);
        if (end != value.addr) scale = ScaleFromDpi(dpi);
    }
    XrmDestroyDatabase(database);
    return scale;
}

double DisplayScale(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The whole property, however long: its length is counted in 32-bit units.
    if (XGetWindowProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, 0, 1 << 24, False, XA_STRING,
                           &type, &format, &count, &after, &data) != Success ||
        !data) {
        return 1;
    }
    const double scale = type == XA_STRING && format == 8 ? ScaleOfResources(reinterpret_cast<char*>(data)) : 1;
    XFree(data);
    return scale;
}
