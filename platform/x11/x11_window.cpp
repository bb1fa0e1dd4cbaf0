#include "platform/x11/x11_window.h"

#include <X11/Xatom.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "widget/settings.h"
#include "platform/cairo/kept_frame.h"
#include "platform/x11/monitors.h"
#include "platform/x11/window_icon.h"
#include "platform/x11/x_errors.h"
#include "widget/display_scale.h"
#include "widget/geometry.h"

namespace {

void InternAtoms(X11Window& x11) {
    std::string cm = "_NET_WM_CM_S" + std::to_string(x11.screen);
    std::string instance = "_VESHTAR_WIDGET_" + std::to_string(getuid());
    const char* names[] = {
        "WM_PROTOCOLS",          "WM_DELETE_WINDOW",           "_MOTIF_WM_HINTS",
        "_NET_WM_STATE",         "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
        "_NET_WM_WINDOW_TYPE",   "_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_ICON",
        "_NET_WM_PID",           "_NET_SUPPORTED",             "_NET_WM_MOVERESIZE",
        "_NET_ACTIVE_WINDOW",    cm.c_str(),                   instance.c_str(),
        "_XROOTPMAP_ID",         "ESETROOT_PMAP_ID",           "_VESHTAR_REMIND_NOW",
    };
    constexpr int count = sizeof(names) / sizeof(names[0]);
    static_assert(count * sizeof(Atom) == sizeof(X11Atoms));
    XInternAtoms(x11.display, const_cast<char**>(names), count, False, reinterpret_cast<Atom*>(&x11.atoms));
}

// True when the server holds the pixels of this depth in 32 bits, as the frame has them.
bool DepthTakes32Bits(X11Window& x11, int depth) {
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(x11.display, &count);
    bool found = false;
    for (int i = 0; i < count; ++i) found |= formats[i].depth == depth && formats[i].bits_per_pixel == 32;
    if (formats) XFree(formats);
    return found;
}

// Picks the 32-bit TrueColor visual so that the frame's alpha reaches a compositing
// manager. Without one (a server without Composite) a 24-bit TrueColor visual shows the
// frame's colours, the bounding shape cutting it to its visible pixels. Any other
// visual would take the ARGB pixels for something else: false.
bool ChooseVisual(X11Window& x11) {
    XVisualInfo info;
    bool found = false;
    for (int depth : {32, 24}) {
        if (XMatchVisualInfo(x11.display, x11.screen, depth, TrueColor, &info) && info.red_mask == 0xFF0000 &&
            info.green_mask == 0xFF00 && info.blue_mask == 0xFF && DepthTakes32Bits(x11, depth)) {
            found = true;
            break;
        }
    }
    if (!found) return false;
    x11.visual = info.visual;
    x11.depth = info.depth;
    x11.colormap = XCreateColormap(x11.display, x11.root, x11.visual, AllocNone);
    return true;
}

// No frame, no title bar: the window manager draws nothing around the skin.
void SetNoDecorations(X11Window& x11) {
    struct {
        unsigned long flags, functions, decorations;
        long inputMode;
        unsigned long status;
    } hints{2 /* decorations given */, 0, 0, 0, 0};
    XChangeProperty(x11.display, x11.window, x11.atoms.motifWmHints, x11.atoms.motifWmHints, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&hints), 5);
}

// The window is as large as the frame, no more and no less.
XSizeHints SizeHints(X11Window& x11, int x, int y) {
    XSizeHints size{};
    size.flags = USPosition | PPosition | PMinSize | PMaxSize;
    size.x = x;
    size.y = y;
    size.min_width = size.max_width = x11.width;
    size.min_height = size.max_height = x11.height;
    return size;
}

// Kept off the taskbar and the pager; a utility window stays movable in every window
// manager, where a dock would be pinned to the screen's edge.
void SetWindowManagerHints(X11Window& x11, int x, int y) {
    XSizeHints size = SizeHints(x11, x, y);
    XWMHints wm{};
    wm.flags = InputHint | StateHint;
    wm.input = True;
    wm.initial_state = NormalState;
    char name[] = "veshtar-widget";
    char className[] = "Veshtar";
    XClassHint classHint{name, className};
    XSetWMProperties(x11.display, x11.window, nullptr, nullptr, nullptr, 0, &size, &wm, &classHint);

    Atom states[] = {x11.atoms.netWmStateSkipTaskbar, x11.atoms.netWmStateSkipPager};
    XChangeProperty(x11.display, x11.window, x11.atoms.netWmState, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(states), 2);
    XChangeProperty(x11.display, x11.window, x11.atoms.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&x11.atoms.netWmWindowTypeUtility), 1);
    long pid = getpid();
    XChangeProperty(x11.display, x11.window, x11.atoms.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);
    XSetWMProtocols(x11.display, x11.window, &x11.atoms.wmDeleteWindow, 1);
    SetNoDecorations(x11);
}

// Asks XFixes to tell of every change of the compositing manager's selection owner, then
// reads the owner once; the events that follow keep it up to date.
void WatchCompositingManager(X11Window& x11) {
    int errorBase = 0;
    if (!XFixesQueryExtension(x11.display, &x11.xfixesEventBase, &errorBase)) {
        x11.xfixesEventBase = -1;
        return;
    }
    XFixesSelectSelectionInput(x11.display, x11.root, x11.atoms.netWmCm,
                               XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask |
                                   XFixesSelectionClientCloseNotifyMask);
    x11.compositorRuns = XGetSelectionOwner(x11.display, x11.atoms.netWmCm) != None;
}

// Asks RandR to tell of changes of the screen's size and outputs; the root's
// ConfigureNotify, selected with the root's other events, tells of its monitors too.
void WatchScreenChanges(X11Window& x11) {
    int errorBase = 0;
    if (!XRRQueryExtension(x11.display, &x11.randrEventBase, &errorBase)) {
        x11.randrEventBase = -1;
        return;
    }
    XRRSelectInput(x11.display, x11.root, RRScreenChangeNotifyMask);
}


}  // namespace

bool OpenX11Display(X11Window& x11) {
    x11.display = XOpenDisplay(nullptr);
    if (!x11.display) return false;
    x11.connection = XGetXCBConnection(x11.display);
    // Children started for the browser must not inherit the connection.
    fcntl(ConnectionNumber(x11.display), F_SETFD, FD_CLOEXEC);
    x11.screen = DefaultScreen(x11.display);
    x11.root = RootWindow(x11.display, x11.screen);
    InternAtoms(x11);
    WatchCompositingManager(x11);
    return true;
}

bool CreateWidgetWindow(X11Window& x11, int x, int y) {
    const unsigned long errorsBefore = XErrorCount();
    if (!ChooseVisual(x11)) return false;
    x11.width = DeviceFrameWidth(WindowScale(x11));
    x11.height = DeviceFrameHeight(WindowScale(x11));
    XSetWindowAttributes attributes{};
    attributes.colormap = x11.colormap;
    attributes.border_pixel = 0;
    attributes.background_pixel = 0;
    attributes.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                            LeaveWindowMask | StructureNotifyMask;
    x11.window = XCreateWindow(x11.display, x11.root, x, y, x11.width, x11.height, 0, x11.depth, InputOutput,
                               x11.visual, CWColormap | CWBorderPixel | CWBackPixel | CWEventMask, &attributes);
    x11.gc = XCreateGC(x11.display, x11.window, 0, nullptr);
    SetWindowManagerHints(x11, x, y);
    SetWindowIconFromFile(x11, "detail.ico");
    x11.arrowCursor = XCreateFontCursor(x11.display, XC_left_ptr);
    x11.handCursor = XCreateFontCursor(x11.display, XC_hand2);
    XDefineCursor(x11.display, x11.window, x11.arrowCursor);
    x11.rootX = x;
    x11.rootY = y;
    // The root's background picture changes with the wallpaper (see desktop_under.h);
    // the screen and its monitors change with the displays plugged in.
    XSelectInput(x11.display, x11.root, PropertyChangeMask | StructureNotifyMask);
    WatchScreenChanges(x11);
    // The requests fail only through the error handler: wait for their answers.
    XSync(x11.display, False);
    return x11.gc && XErrorCount() == errorsBefore;
}

void CloseX11Window(X11Window& x11) {
    XFreeCursor(x11.display, x11.handCursor);
    XFreeCursor(x11.display, x11.arrowCursor);
    XFreeGC(x11.display, x11.gc);
    XDestroyWindow(x11.display, x11.window);
    XFreeColormap(x11.display, x11.colormap);
    XCloseDisplay(x11.display);
    x11.display = nullptr;
}

bool WindowManagerSupports(X11Window& x11, Atom hint) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(x11.display, x11.root, x11.atoms.netSupported, 0, 4096, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == hint;
    }
    if (data) XFree(data);
    return found;
}

bool CompositingManagerRuns(X11Window& x11) {
    if (x11.xfixesEventBase >= 0) return x11.compositorRuns;
    return XGetSelectionOwner(x11.display, x11.atoms.netWmCm) != None;
}

double WindowScale(const X11Window& x11) { return x11.frames->canvas->Scale(); }

void SetWindowScale(X11Window& x11, double scale) {
    const double oldScale = WindowScale(x11);
    x11.frames->SetScale(scale);
    x11.width = DeviceFrameWidth(scale);
    x11.height = DeviceFrameHeight(scale);
    const Point place =
        PlaceRescaled(Point{x11.rootX, x11.rootY}, oldScale, scale, MonitorRects(x11.display, x11.screen));
    XSizeHints size = SizeHints(x11, place.x, place.y);
    XSetWMNormalHints(x11.display, x11.window, &size);
    XMoveResizeWindow(x11.display, x11.window, place.x, place.y, static_cast<unsigned>(x11.width),
                      static_cast<unsigned>(x11.height));
    x11.opaqueArea = OpaqueArea{};
    x11.visibleArea = OpaqueArea{CutAlpha};
    x11.shapeSet = false;
    ForgetDesktopUnder(x11.desktop);
    x11.repaintPending = true;
}

bool OnCompositorEvent(X11Window& x11, const XEvent& event) {
    if (x11.xfixesEventBase < 0 || event.type != x11.xfixesEventBase + XFixesSelectionNotify) return false;
    const auto& notify = reinterpret_cast<const XFixesSelectionNotifyEvent&>(event);
    if (notify.selection != x11.atoms.netWmCm) return false;
    x11.compositorRuns = notify.subtype == XFixesSetSelectionOwnerNotify && notify.owner != None;
    return true;
}

bool OnScreenChangeEvent(X11Window& x11, XEvent& event) {
    const bool rootConfigured = event.type == ConfigureNotify && event.xconfigure.window == x11.root;
    if (!rootConfigured && (x11.randrEventBase < 0 || event.type != x11.randrEventBase + RRScreenChangeNotify))
        return false;
    XRRUpdateConfiguration(&event);  // Xlib's idea of the screen's size
    const Point place = PlaceOnMonitors(Point{x11.rootX, x11.rootY}, MonitorRects(x11.display, x11.screen), WindowScale(x11));
    if (place.x != x11.rootX || place.y != x11.rootY) XMoveWindow(x11.display, x11.window, place.x, place.y);
    return true;
}
