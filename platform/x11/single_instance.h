// The running copy's window owns the selection _VESHTAR_WIDGET_<uid>, so that a
// second copy can find it and bring it forward. Which copy runs is decided by the
// instance lock (instance_lock.h); the selection only names its window.
#pragma once
#include <X11/Xlib.h>

struct X11Window;

Window RunningCopyWindow(X11Window& x11);      // None when no copy runs
// The running copy's window, waiting for it while that copy is still starting; None
// when none appears in time.
Window AwaitRunningCopyWindow(X11Window& x11);
bool ClaimSingleInstance(X11Window& x11);      // false when another copy holds it already
void ActivateRunningCopy(X11Window& x11, Window other);  // maps, raises and activates it
// Asks the running copy to show the next due reminder, for a second copy's --remind-now.
void AskRunningCopyToRemind(X11Window& x11, Window other);
void RefuseSelectionRequest(X11Window& x11, const XSelectionRequestEvent& request);
