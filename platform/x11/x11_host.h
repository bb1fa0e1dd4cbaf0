// The widget's services on X11: frames, timers, cursor, pointer grab, browser,
// window move, clock, settings file and start at login, all through the one X11Window
// record; and the screen's width, for the start place.
#pragma once
#include <string>

#include "platform/dbus/desktop_notifications.h"
#include "platform/posix/remembered_settings.h"
#include "platform/x11/x11_window.h"
#include "widget/host.h"

class X11Host final : public Host {
public:
    X11Host(X11Window& x11, std::string settingsPath) : x11(x11), settings(std::move(settingsPath)) {}

    void RequestFrame() override;
    void SetHandCursor() override;
    void StartRepeatTimer() override;
    void StopRepeatTimer() override;
    void StartTooltipTimer() override;
    void StopTooltipTimer() override;
    void StartMenuTimer() override;
    void StopMenuTimer() override;
    void CapturePointer() override;
    void ReleasePointer() override;
    void OpenAddress(std::u16string_view address) override;
    void BeginWindowMove() override;
    [[noreturn]] void ExitNow(int code) override;
    LocalTime Now() override;
    int32_t ScreenWidth();  // of the primary screen, in pixels
    bool SaveSettings(std::string_view text) override { return settings.Save(text); }
    std::optional<WidgetSettings> LoadSettings() { return settings.Load(); }  // once, at start
    Point MoveToStartPlace() override;
    bool StartsAtLogin() override;
    void SetStartAtLogin(bool on) override;
    void ShowNotification(const Notification& notification) override { notifications.Show(notification); }

private:
    X11Window& x11;
    RememberedSettings settings;
    DesktopNotifications notifications;
};
