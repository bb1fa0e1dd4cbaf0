// The one loop: waits on the X connection with the two timers as deadlines and hands
// each event to its handler. Returns when the window has been closed.
#pragma once

struct AppContext;
struct X11Window;
class Host;

void RunEventLoop(X11Window& x11, AppContext& context, Host& host);
