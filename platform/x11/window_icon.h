// The window icon from an icon file, when the file is there and passes the checks of
// icon_file.h.
#pragma once

struct X11Window;

// Decodes the file's PNG or ICO picture and sets it as _NET_WM_ICON in the sizes a
// window icon is shown at; a missing, refused or undecodable file leaves the window
// without an icon.
void SetWindowIconFromFile(X11Window& x11, const char* path);
