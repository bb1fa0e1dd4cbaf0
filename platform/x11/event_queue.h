// Whether an event may wait where poll cannot see it. The loop sleeps in poll on the
// connection's socket, which wakes only for bytes not read yet; but xcb reads what has
// come whenever it waits on the socket (to write, or for a reply) and keeps the events
// in its queue for Xlib. XPending hands them over, and reads the socket to do so: once
// for events, and once more while xcb still counts the last round trip's request as
// open, which it does until the next event comes. An idle tick, which only puts its
// digits, knows without reading that nothing came.
#pragma once

struct X11Window;

// XPending: writes Xlib's requests, reads what has come and gives the number of events
// queued. When none, no event waits anywhere as of now.
int PendingEvents(X11Window& x11);

// Writes the puts queued in xcb and tells whether poll may wait on the socket without
// XPending first: the last request made is the last put (so that every request made is
// written: xcb took Xlib's before its own), no byte has been read from the server
// since PendingEvents last found no event, and Xlib holds no event. Any round trip, any
// event that xcb read while it wrote, or any Xlib request after the put, gives false.
bool FlushedWithNothingUnread(X11Window& x11);
