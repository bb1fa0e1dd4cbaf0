// The widget's one window: its class, its creation and message loop, and the window
// procedure that hands every message to its handler.
#pragma once
#include "platform/win32/gdiplus_api.h"

class Win32Host;

// Also how a second copy finds the running one; the window has no title.
inline constexpr const wchar_t* WidgetClassName = L"Ormel日历";

// A second copy's --remind-now, posted to the running copy's window.
UINT RemindNowMessage();

// The system's DPI (96 at 100 %), as a DPI-aware program sees it.
UINT SystemDpi();

void RegisterWidgetClass(HINSTANCE instance);
// Creates the window for the host's context (with `remindNow`, shows the next due
// reminder once it is up) and runs the message loop until the window is destroyed.
void RunWidgetWindow(Win32Host& host, bool remindNow);
LRESULT CALLBACK WidgetWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
