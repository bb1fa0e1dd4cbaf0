// Frames on the window: the kept frame redrawn where it changed, and that part put on
// the window.
#pragma once

struct AppContext;
struct X11Window;

// Builds the context's frame, redraws what differs from the frame shown and puts that part
// on the window; with nothing shown yet, the whole frame.
void RenderAndShow(X11Window& x11, const AppContext& context);

// The window lost its picture, or what shows through it changed: the next frame is
// drawn and put whole, as soon as the loop comes to it.
void RepaintWhole(X11Window& x11);
