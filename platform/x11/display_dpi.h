// The desktop's display scale on X11: Xft.dpi in the resource database that the
// session loads into the root window's RESOURCE_MANAGER property (xrdb), as toolkits
// read it. The property is read anew each time, so that a change is seen.
#pragma once
#include <X11/Xlib.h>

// Xft.dpi of the resources text / 96, kept from 1 to 4; 1 without a readable value.
double ScaleOfResources(const char* resources);

// The scale of the display's RESOURCE_MANAGER property now.
double DisplayScale(Display* display);
