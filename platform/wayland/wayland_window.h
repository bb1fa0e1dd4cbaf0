// The widget's Wayland surface and everything the loop needs about it: the connection
// and its globals, the outputs, the layer surface and its margins, the two frame
// buffers, the pointer and its cursors, the keyboard and its keymap, the timers'
// deadlines and a move in progress. One record, touched only by the loop's thread.
#pragma once
#include <wayland-client.h>
#include <wayland-cursor.h>

#include <vector>

#include "widget/geometry.h"

#include "platform/posix/loop_timers.h"
#include "platform/wayland/layer_placement.h"
#include "platform/wayland/shm_buffers.h"

struct AppContext;
class Host;
struct WaylandFrames;
struct zwlr_layer_shell_v1;
struct zwlr_layer_surface_v1;
struct zwp_relative_pointer_manager_v1;
struct zwp_relative_pointer_v1;
struct wp_fractional_scale_manager_v1;
struct wp_fractional_scale_v1;
struct wp_viewporter;
struct wp_viewport;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;

struct WaylandWindow;

struct WaylandOutput {
    WaylandWindow* window = nullptr;  // whose surface may be on it
    wl_output* output = nullptr;
    uint32_t name = 0;       // the registry's name of the global
    int32_t modeWidth = 0;   // the current mode, in device pixels
    int32_t modeHeight = 0;
    int32_t scale = 1;
    int32_t transform = WL_OUTPUT_TRANSFORM_NORMAL;
};

struct WaylandWindow {
    AppContext* context = nullptr;  // the widget that the pointer's events go to,
    Host* host = nullptr;           // with its services
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    wl_seat* seat = nullptr;
    zwlr_layer_shell_v1* layerShell = nullptr;
    uint32_t layerShellVersion = 0;  // as bound: from 4 on, the surface takes the keys on demand
    zwp_relative_pointer_manager_v1* relativePointerManager = nullptr;  // where offered
    wp_fractional_scale_manager_v1* fractionalScaleManager = nullptr;    // where offered
    wp_viewporter* viewporter = nullptr;                                 // where offered
    std::vector<WaylandOutput*> outputs;
    WaylandOutput* surfaceOutput = nullptr;  // the output the surface entered last

    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layerSurface = nullptr;
    bool configured = false;        // the first configure has come: buffers may be attached
    LayerMargins margins;           // as last committed, in the output's logical pixels
    bool bufferScaleSent = true;    // the surface has been told the integer buffer scale
    wp_fractional_scale_v1* fractionalScale = nullptr;
    wp_viewport* viewport = nullptr;

    FrameBuffers buffers;
    WaylandFrames* frames = nullptr;  // the frame as last built at the surface's scale, kept for the surface's life

    wl_pointer* pointer = nullptr;
    zwp_relative_pointer_v1* relativePointer = nullptr;
    uint32_t pointerEnterSerial = 0;  // set_cursor needs the serial of the enter
    Point pointerAt{0, 0};            // surface-local, as of the last enter or motion
    int32_t wheelNotches = 0;         // of the pointer frame being received
    double wheelRemainder = 0;        // of an axis turned by less than a notch
    wl_cursor_theme* cursorTheme = nullptr;
    wl_cursor* arrowCursor = nullptr;
    wl_cursor* handCursor = nullptr;
    wl_surface* cursorSurface = nullptr;
    int32_t cursorScale = 1;        // the cursor images' buffer scale
    bool handShown = false;         // the hand is the pointer's cursor now
    bool handAsked = false;         // the handler asked for the hand during this move

    wl_keyboard* keyboard = nullptr;
    xkb_context* xkbContext = nullptr;
    xkb_keymap* xkbKeymap = nullptr;  // the compositor's, as last sent
    xkb_state* xkbState = nullptr;
    bool shiftHeld = false;           // while the surface has the keyboard focus

    bool clockOnly = false;         // the frame requested is a tick's that changed only the clock
    bool repaintPending = false;    // a frame requested since the last, or no free buffer then
    bool quit = false;              // the surface is closed: leave the loop
    int quitSignalFd = -1;          // readable once SIGTERM, SIGINT or SIGHUP came

    LoopTimers timers;

    // A move: the margins follow the pointer from the press until the release, by the
    // pointer's own motion (the relative pointer) where the compositor offers it.
    // Surface-local positions cannot be trusted while the surface moves: compositors
    // differ in whether they count them from where the surface was at the press.
    bool moving = false;
    Point movePressedAt{0, 0};      // surface-local, at the press
    double moveDx = 0;              // the relative pointer's motion since the press
    double moveDy = 0;
    LayerMargins moveStartMargins;
};

// Connects to $WAYLAND_DISPLAY and binds the globals; false if there is no answer.
bool ConnectWayland(WaylandWindow& wayland);
// True once connected when the compositor offers layer-shell and shared memory.
bool HasLayerShell(const WaylandWindow& wayland);
// Makes the layer surface with buffers at the scale of the output it will most likely
// be on, commits it without a buffer and waits for its first configure; false if the
// compositor closed it, the buffers cannot be had or the connection failed.
bool CreateLayerSurface(WaylandWindow& wayland);
// The logical size of the output the surface is on (the first one before it entered
// any), or 0 x 0 when no output is known.
int32_t OutputLogicalWidth(const WaylandWindow& wayland);
int32_t OutputLogicalHeight(const WaylandWindow& wayland);
// The width the window's place is kept against: the output's logical width, or 1920
// while no output is known.
int32_t ScreenWidth(const WaylandWindow& wayland);
// Applies the margins with the surface's next commit.
void SetLayerMargins(WaylandWindow& wayland, LayerMargins margins);
// Frees everything and closes the connection.
void CloseWayland(WaylandWindow& wayland);
