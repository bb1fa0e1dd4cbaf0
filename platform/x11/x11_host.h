// The widget's services on X11: repaints, timers, cursor, pointer grab, browser,
// window move, clock, screen, settings file and start at login, all through the one
// X11Window record.
#pragma once
#include <string>

#include "platform/dbus/desktop_notifications.h"
#include "platform/posix/remembered_settings.h"
#include "platform/x11/x11_window.h"
#include "ui/host.h"

class X11Host final : public Host {
public:
    X11Host(X11Window& x11, const AppContext& context, std::string settingsPath)
        : x11(x11), context(context), settings(std::move(settingsPath)) {}

    void Invalidate(Rect area) override;
    void RenderNow() override;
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
    int32_t ScreenWidth() override;
    bool SaveSettings(std::string_view text) override { return settings.Save(text); }
    std::optional<WidgetSettings> LoadSettings() { return settings.Load(); }  // once, at start
    Point MoveToStartPlace() override;
    bool StartsAtLogin() override;
    void SetStartAtLogin(bool on) override;
    void ShowNotification(const Notification& notification) override { notifications.Show(notification); }

private:
    X11Window& x11;
    const AppContext& context;
    RememberedSettings settings;
    DesktopNotifications notifications;
};
