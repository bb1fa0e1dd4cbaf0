// One frame from the portable renderer onto a fresh Cairo surface, shown on the window.
#pragma once

struct AppContext;
struct X11Window;

void RenderAndShow(X11Window& x11, AppContext& context);
