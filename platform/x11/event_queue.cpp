#include "platform/x11/event_queue.h"

#include "platform/x11/x11_window.h"

int PendingEvents(X11Window& x11) {
    const int pending = XPending(x11.display);
    if (pending == 0) x11.readWhenDrained = xcb_total_read(x11.connection);
    return pending;
}

bool FlushedWithNothingUnread(X11Window& x11) {
    xcb_flush(x11.connection);
    // Xlib numbers its requests and xcb's alike; 32 bits of them tell the last one made.
    const bool putWasLast = static_cast<uint32_t>(XNextRequest(x11.display) - 1) == x11.lastPut;
    return putWasLast && xcb_total_read(x11.connection) == x11.readWhenDrained && QLength(x11.display) == 0;
}
