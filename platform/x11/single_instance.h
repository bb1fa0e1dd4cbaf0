// One copy per user and display: the running copy's window owns the selection
// _VESHTAR_WIDGET_<uid>; a second copy brings that window forward instead.
#pragma once
#include <X11/Xlib.h>

struct X11Window;

Window RunningCopyWindow(X11Window& x11);      // None when no copy runs
bool ClaimSingleInstance(X11Window& x11);      // false when another copy got there first
void ActivateRunningCopy(X11Window& x11, Window other);  // maps, raises and activates it
void RefuseSelectionRequest(X11Window& x11, const XSelectionRequestEvent& request);
