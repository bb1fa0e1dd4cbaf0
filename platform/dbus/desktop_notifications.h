// Desktop notifications through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus), which every Linux desktop and
// notification daemon (GNOME, KDE Plasma, dunst, mako, ...) serves.
#pragma once
#include <string>

#include "widget/host.h"

typedef struct _GDBusConnection GDBusConnection;

class DesktopNotifications {
public:
    DesktopNotifications() = default;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;
    ~DesktopNotifications();

    // Shows the notification as "Veshtar" with the widget's icon, urgency normal or
    // critical, the service's own timeout and sound, the body escaped where the service
    // reads markup in it. The session bus is joined on the first one. Where the bus or the service does not answer within a few seconds,
    // one line on stderr says so; nothing is tried again until the next notification.
    void Show(const Notification& notification);

private:
    GDBusConnection* bus = nullptr;  // joined on the first notification, kept
};
