#include "platform/win32/win32_host.h"

#include <string>
#include <utility>

#include "widget/app_context.h"
#include "widget/timers.h"
#include "platform/launch/autostart.h"
#include "platform/win32/settings_file.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/png_resource.h"
#include "platform/win32/wide_text.h"
#include "widget/display_scale.h"

void Win32Host::SetScale(double scale) {
    const int set = SkinSetFor(scale);
    if (!sets[set][0]) sets[set] = LoadSkinPictures(instance, set);
    painter = std::make_unique<FramePainter>(sets[set], scale);
    if (!painter->Ready()) EndWithError(L"CreateDIBSection", GetLastError());
}

void Win32Host::RequestFrame() {
    framePending = true;
    clockOnly = false;
}

void Win32Host::RequestClockFrame() {
    if (!framePending) clockOnly = true;
    framePending = true;
}

void Win32Host::PresentFrame() {
    framePending = false;
    painter->Present(*context, window, std::exchange(clockOnly, false));
}

void Win32Host::SetHandCursor() {
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
}

void Win32Host::StartRepeatTimer() {
    KillTimer(window, RepeatTimerId);
    SetTimer(window, RepeatTimerId, RepeatPeriodMs, nullptr);
}

void Win32Host::StopRepeatTimer() {
    KillTimer(window, RepeatTimerId);
}

void Win32Host::StartTooltipTimer() {
    SetTimer(window, TooltipTimerId, TooltipDelayMs, nullptr);  // a running one starts again
}

void Win32Host::StopTooltipTimer() {
    KillTimer(window, TooltipTimerId);
}

void Win32Host::StartMenuTimer() {
    SetTimer(window, MenuTimerId, MenuCloseDelayMs, nullptr);  // a running one starts again
}

void Win32Host::StopMenuTimer() {
    KillTimer(window, MenuTimerId);
}

void Win32Host::CapturePointer() {
    SetCapture(window);
}

void Win32Host::ReleasePointer() {
    ReleaseCapture();
}

void Win32Host::OpenAddress(std::u16string_view address) {
    std::u16string terminated(address);
    ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(terminated.c_str()), nullptr, nullptr,
                  SW_SHOW);
}

void Win32Host::BeginWindowMove() {
    // The system's move command, entered as if the caption were dragged: the window
    // follows the pointer until the button is released.
    SendMessageW(window, WM_SYSCOMMAND, 0xF012, 0);
}

void Win32Host::ExitNow(int code) {
    notificationIcon.Show(window, instance, false);  // the shell would keep a dead icon until the pointer met it
    ExitProcess(static_cast<UINT>(code));
}

LocalTime Win32Host::Now() {
    SYSTEMTIME time;
    GetLocalTime(&time);
    return LocalTime{time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond};
}

int32_t Win32Host::ScreenWidth() {
    return GetSystemMetrics(SM_CXSCREEN);
}

bool Win32Host::SaveSettings(std::string_view text) {
    if (settingsPath.empty() || settingsLeftAlone) return true;
    settingsLeftAlone = IsSettingsFileToLeaveAlone(settingsPath);
    return settingsLeftAlone || WriteSettingsFile(settingsPath, text);
}

Point Win32Host::MoveToStartPlace() {
    const Point start = WindowPlace(ScreenWidth(), Scale());
    SetWindowPos(window, nullptr, start.x, start.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return start;
}

bool Win32Host::StartsAtLogin() {
    return AutostartEnabled();
}

void Win32Host::SetStartAtLogin(bool on) {
    const std::string failure = on ? EnableAutostart() : DisableAutostart();
    if (failure.empty()) return;
    MessageBoxW(window, WideOf(failure).c_str(), L"Veshtar", MB_OK | MB_ICONWARNING);
}

void Win32Host::ShowNotification(const Notification& notification) {
    if (context->reminder == ReminderTime::Off) iconShownWhileOff = true;
    notificationIcon.Balloon(window, instance, notification);
}

void Win32Host::KeepNotificationIcon() {
    notificationIcon.Show(window, instance, context->reminder != ReminderTime::Off || iconShownWhileOff);
}
