// The widget's X11 window and everything the loop needs about it: the connection, the
// visual, the atoms, the cursors, the two timers' deadlines, the pointer grab and
// the window move in progress. One record, touched only by the loop's thread.
#pragma once
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>

#include <vector>

#include "platform/posix/loop_timers.h"
#include "platform/x11/desktop_under.h"
#include "platform/x11/frame_output.h"

struct AppContext;
struct KeptFrame;

struct X11Atoms {
    Atom wmProtocols;
    Atom wmDeleteWindow;
    Atom motifWmHints;
    Atom netWmState;
    Atom netWmStateSkipTaskbar;
    Atom netWmStateSkipPager;
    Atom netWmWindowType;
    Atom netWmWindowTypeUtility;
    Atom netWmIcon;
    Atom netWmPid;
    Atom netSupported;
    Atom netWmMoveResize;
    Atom netActiveWindow;
    Atom netWmCm;           // _NET_WM_CM_S<screen>: owned while a compositing manager runs
    Atom instance;          // _VESHTAR_WIDGET_<uid>: owned by the running copy's window
    Atom rootPixmap;        // _XROOTPMAP_ID: the root's background picture, set by wallpaper tools
    Atom esetrootPixmap;    // ESETROOT_PMAP_ID: the same picture, as Esetroot and its kin publish it too
    Atom remindNow;         // _VESHTAR_REMIND_NOW: a second copy's --remind-now, sent to the running one
};

struct X11Window {
    Display* display = nullptr;
    xcb_connection_t* connection = nullptr;  // the same connection as xcb sees it: the frames' puts
    int screen = 0;
    Window root = 0;
    Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    Colormap colormap = 0;
    GC gc = nullptr;
    X11Atoms atoms{};

    Cursor arrowCursor = 0;
    Cursor handCursor = 0;
    bool handShown = false;         // the hand is the window's cursor now
    bool handAsked = false;         // the handler asked for the hand during this move

    bool clockOnly = false;         // the frame requested is a tick's that changed only the clock
    bool repaintPending = false;    // a frame requested since the last
    bool quit = false;              // the window is closed: leave the loop
    int quitSignalFd = -1;          // readable once SIGTERM, SIGINT or SIGHUP came

    LoopTimers timers;

    bool pointerGrabbed = false;
    bool grabAsked = false;         // by the press's handler: grabbed once the press's frame is put
    int pressRootX = 0;             // root position of the last button 1 press
    int pressRootY = 0;
    Time pressTime = CurrentTime;

    // A window move: handed to the window manager, or done here with the pointer.
    bool wmMoving = false;          // the window manager has the pointer until release
    bool ownMoving = false;
    int moveStartWindowX = 0;
    int moveStartWindowY = 0;

    bool scaleChosen = false;       // by the user: Xft.dpi is not followed
    int width = FrameWidth;         // the window's size in pixels at the frames' scale
    int height = FrameHeight;
    KeptFrame* frames = nullptr;        // the frames shown at the display scale, kept by main for the window's life
    OpaqueArea opaqueArea;              // of the frame shown
    OpaqueArea visibleArea{CutAlpha};   // its pixels visible enough to keep where the window is cut

    int rootX = 0;                  // the window's place on the screen, from its last ConfigureNotify
    int rootY = 0;
    DesktopUnder desktop;           // what a frame is laid over without a compositing manager
    std::vector<uint32_t> blended;  // the frame shown, laid over it
    std::vector<uint32_t> putPixels;    // the rows of a put, packed
    uint32_t lastPut = 0;               // xcb's number of the last put's request
    uint64_t readWhenDrained = 0;       // bytes xcb had read when no event was left (event_queue.h)
    bool shapeComposited = false;       // the bounding shape was left whole for a compositor
    bool shapeSet = false;

    // Where the server has XFixes, a compositing manager's coming and going is told by
    // an event; without it every frame asks.
    int xfixesEventBase = -1;           // -1 without XFixes
    bool compositorRuns = false;        // as the last XFixes event told
    int randrEventBase = -1;            // -1 without RandR: no screen change events
};

// Opens the display and interns the atoms; false if the display cannot be reached.
bool OpenX11Display(X11Window& x11);
// Device pixels per unit of the frame: the scale of the frames' canvas.
double WindowScale(const X11Window& x11);

// Makes the unmapped window of the frame's size at the frames' scale at (x, y) with its hints,
// class and icon, on a 32-bit ARGB visual or else a 24-bit TrueColor one; false when the
// screen has neither or the server refused any of it.
bool CreateWidgetWindow(X11Window& x11, int x, int y);
// Frees the cursors and the graphics context, destroys the window, closes the display.
void CloseX11Window(X11Window& x11);

// True while a window manager names the hint among those it supports (_NET_SUPPORTED).
bool WindowManagerSupports(X11Window& x11, Atom hint);
// True while a compositing manager owns _NET_WM_CM_S<screen>.
bool CompositingManagerRuns(X11Window& x11);
// Handles an XFixes event about _NET_WM_CM_S<screen>; false for any other event.
bool OnCompositorEvent(X11Window& x11, const XEvent& event);

// Takes another display scale for the window: the frames, its size and size hints and
// the shape, which the next frame sets whole. The window keeps its right edge, where it
// is anchored by default, and is pulled whole onto a monitor as a remembered place is
// at start.
void SetWindowScale(X11Window& x11, double scale);

// The screen's size or its monitors changed (a root ConfigureNotify, which the server
// also sends for a monitor added or removed, or a RandR screen change): a window no
// longer whole on a monitor moves onto the nearest one, as at start. False for any
// other event.
bool OnScreenChangeEvent(X11Window& x11, XEvent& event);
