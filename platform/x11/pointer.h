// The pointer: its grab from a press to the release, the cursor, and moving the window
// with it.
#pragma once

struct X11Window;

void GrabPointer(X11Window& x11);
void UngrabPointer(X11Window& x11);

// The arrow unless the hand was asked for since the last pointer move.
void ShowHandCursor(X11Window& x11);
void ResetCursorAfterMove(X11Window& x11);

// Starts moving the window with the pointer from the last press: the window manager's
// move (_NET_WM_MOVERESIZE) where it offers one, else our own until the release.
void BeginMove(X11Window& x11);
void FollowOwnMove(X11Window& x11, int rootX, int rootY);
void EndOwnMove(X11Window& x11);
