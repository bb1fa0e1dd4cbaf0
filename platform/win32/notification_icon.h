// The widget's icon in the notification area, there only while reminders are on, and
// the reminders shown as its balloons (which Windows 10 and 11 show as toasts).
#pragma once
#include <windows.h>

#include "widget/host.h"

// The icon's messages to the widget window (the mouse message on the icon in lParam's
// low word); a right click opens the widget's menu.
inline constexpr UINT NotificationIconMessage = WM_APP + 1;

class NotificationIcon {
public:
    // Adds the icon (the program's own, id 1) to the notification area or takes it away;
    // nothing when it is already so. True when the icon is as asked.
    bool Show(HWND window, HINSTANCE instance, bool shown);
    // The notification as the icon's balloon, the icon added first where it is not
    // there: the title and body cut to the balloon's 63 and 255 characters, a warning
    // icon for a critical one. What Shell_NotifyIconW answered.
    bool Balloon(HWND window, HINSTANCE instance, const Notification& notification);
    // The shell started again (Explorer's "TaskbarCreated") and holds no icon of ours.
    void ShellRestarted() { added = false; }

private:
    bool added = false;
};
