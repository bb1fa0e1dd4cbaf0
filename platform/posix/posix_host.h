// What both Linux windows answer alike of the widget's Host: the poll loop's timers,
// the link opener, the local clock, the settings file, the start at login (an XDG
// autostart entry) and the desktop's notifications. X11Host and WaylandHost add what
// goes through their window: frames, the cursor, the pointer, the move, the end and the
// start place.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/dbus/desktop_notifications.h"
#include "platform/posix/local_clock.h"
#include "platform/posix/loop_timers.h"
#include "platform/posix/open_link.h"
#include "platform/posix/remembered_settings.h"
#include "widget/host.h"

class PosixHost : public Host {
public:
    PosixHost(LoopTimers& timers, std::string settingsPath) : timers(timers), settings(std::move(settingsPath)) {}

    void StartRepeatTimer() override { StartRepeat(timers); }
    void StopRepeatTimer() override { StopRepeat(timers); }
    void StartTooltipTimer() override { StartTooltip(timers); }
    void StopTooltipTimer() override { StopTooltip(timers); }
    void StartMenuTimer() override { StartMenuClose(timers); }
    void StopMenuTimer() override { StopMenuClose(timers); }
    void OpenAddress(std::u16string_view address) override { OpenLink(address); }
    LocalTime Now() override { return ReadLocalClock(); }
    bool SaveSettings(std::string_view text) override { return settings.Save(text); }
    std::optional<WidgetSettings> LoadSettings() { return settings.Load(); }  // once, at start
    bool StartsAtLogin() override;
    void SetStartAtLogin(bool on) override;  // a failure is said on stderr
    void ShowNotification(const Notification& notification) override { notifications.Show(notification); }

private:
    LoopTimers& timers;
    RememberedSettings settings;
    DesktopNotifications notifications;
};
