// The widget's services on Wayland: frames, timers, cursor, browser, the move by
// margins, clock, settings file and start at login, all through the one WaylandWindow
// record.
#pragma once
#include <string>

#include "platform/dbus/desktop_notifications.h"
#include "platform/posix/remembered_settings.h"
#include "platform/wayland/wayland_window.h"
#include "widget/host.h"

class WaylandHost final : public Host {
public:
    WaylandHost(WaylandWindow& wayland, std::string settingsPath)
        : wayland(wayland), settings(std::move(settingsPath)) {}

    void RequestFrame() override;
    void SetHandCursor() override;
    void StartRepeatTimer() override;
    void StopRepeatTimer() override;
    void StartTooltipTimer() override;
    void StopTooltipTimer() override;
    void StartMenuTimer() override;
    void StopMenuTimer() override;
    // The compositor keeps the pointer's events on the surface from a press to its
    // release by itself; there is nothing to take or give back.
    void CapturePointer() override {}
    void ReleasePointer() override {}
    void OpenAddress(std::u16string_view address) override;
    void BeginWindowMove() override;
    [[noreturn]] void ExitNow(int code) override;
    LocalTime Now() override;
    bool SaveSettings(std::string_view text) override { return settings.Save(text); }
    std::optional<WidgetSettings> LoadSettings() { return settings.Load(); }  // once, at start
    Point MoveToStartPlace() override;
    bool StartsAtLogin() override;
    void SetStartAtLogin(bool on) override;
    void ShowNotification(const Notification& notification) override { notifications.Show(notification); }

private:
    WaylandWindow& wayland;
    RememberedSettings settings;
    DesktopNotifications notifications;
};
