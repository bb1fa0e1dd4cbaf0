// The window icon from an icon file, when the file is there.
#pragma once

struct X11Window;

// Decodes the file (any format gdk-pixbuf reads, .ico among them) into _NET_WM_ICON;
// a missing or unreadable file leaves the window without an icon.
void SetWindowIconFromFile(X11Window& x11, const char* path);
