// The widget window's services on Windows: each Host call maps to one or two Win32 calls;
// a frame asked for is drawn when the window procedure's handler returns.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "platform/win32/frame_painter.h"
#include "platform/win32/gdiplus_api.h"
#include "platform/win32/notification_icon.h"
#include "platform/win32/skin_image.h"
#include "widget/host.h"

struct AppContext;

class Win32Host final : public Host {
public:
    explicit Win32Host(HINSTANCE instance) : instance(instance) {}

    void RequestFrame() override;  // answered by the window procedure once its handler returns
    void RequestClockFrame() override;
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
    bool SaveSettings(std::string_view text) override;
    Point MoveToStartPlace() override;
    bool StartsAtLogin() override;
    void SetStartAtLogin(bool on) override;  // a failure is shown in a message box
    void ShowNotification(const Notification& notification) override;  // the notification-area icon's balloon

    // The notification-area icon there while reminders are on, and after a reminder was
    // shown with them off (--remind-now) until the widget ends; called on every tick.
    void KeepNotificationIcon();

    // Takes the display scale: the skin's set for it (decoded on first use and kept) and
    // a painter at that scale; the next frame is drawn whole.
    void SetScale(double scale);
    // Device pixels per unit of the frame: the painter's.
    double Scale() const { return painter->Scale(); }

    // Draws the frame of the context and shows what changed; a requested frame is then
    // no longer due.
    void PresentFrame();

    HINSTANCE instance;             // the program's module: its resources and its window class
    bool scaleChosen = false;       // by the user: the window's DPI is not followed
    HWND window = nullptr;          // set when the window is created
    AppContext* context = nullptr;  // the record that every frame is rendered from
    std::array<SkinPictures, SkinSetCount> sets{};  // each set decoded once, when first used
    std::unique_ptr<FramePainter> painter;  // made before the window, again when the scale changes
    std::wstring settingsPath;      // empty: nowhere to keep them
    bool settingsLeftAlone = false;  // not written this run: a file unreadable or read-only
    int wheelRemainder = 0;         // of a wheel turned by less than a notch
    bool framePending = false;      // a frame requested by the handler running now
    bool clockOnly = false;         // that frame is a tick's that changed only the clock
    UINT clockElapseMs = 0;         // of the clock's timer as last set; 0 before it is
    NotificationIcon notificationIcon;
    bool iconShownWhileOff = false; // a reminder was shown with reminders off
};
