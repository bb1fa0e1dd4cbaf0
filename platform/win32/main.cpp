// The widget's entry point: its options report or switch start at login, or start from
// the defaults; then one copy per logon, the remembered settings, GDI+ around the
// window's whole run.
#include <string_view>
#include <vector>

#include "app/app_context.h"
#include "app/settings.h"
#include "platform/launch/widget_command_line.h"
#include "platform/win32/command_line.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/gdiplus_api.h"
#include "platform/win32/widget_window.h"
#include "platform/win32/png_resource.h"
#include "platform/win32/settings_file.h"
#include "platform/win32/win32_host.h"

namespace {

// A second copy only brings the running copy's window forward.
void ActivateRunningCopy() {
    HWND running = FindWindowW(WidgetClassName, nullptr);
    if (IsWindow(running)) {
        ShowWindow(running, SW_SHOWNORMAL);
        SetForegroundWindow(running);
    }
}

// A file that cannot be read, or lines that are bad, leave their values at the defaults.
void RestoreRememberedSettings(AppContext& context, Win32Host& host, bool reset) {
    const std::vector<Rect> monitors = MonitorRects();
    if (reset) {
        RestoreSettings(context, WidgetSettings{}, monitors);
        host.SaveSettings(SettingsText(context.savedSettings));
        return;
    }
    if (host.settingsPath.empty()) return;
    if (const std::optional<std::string> text = ReadSettingsFile(host.settingsPath))
        RestoreSettings(context, ParseSettings(*text).settings, monitors);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::vector<std::string> arguments = WidgetArguments();
    if (!arguments.empty()) UseParentConsole();
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    const WidgetCommand command = ParseWidgetArguments(args);
    if (auto status = RunWidgetCommand(command)) return *status;

    Win32Host host(GetModuleHandleW(nullptr));
    AppContext context;
    ConstructAppContext(context, host);
    host.context = &context;

    Gdiplus::GdiplusStartupInput startup;  // version 1, no debug callback, nothing suppressed

    // Owned until the process ends; it marks the copy that runs in this logon.
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"Tarvik");
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        ActivateRunningCopy();
        CloseHandle(mutex);
    } else {
        ULONG_PTR gdiplusToken = 0;
        Gdiplus::Status started = Gdiplus::GdiplusStartup(&gdiplusToken, &startup, nullptr);
        if (started != Gdiplus::Ok) EndWithError(L"GdiplusStartup", static_cast<unsigned long>(started));
        host.settingsPath = SettingsPath();
        RestoreRememberedSettings(context, host, command.reset);
        host.pictures = LoadSkinPictures(host.instance);
        RegisterWidgetClass(host.instance);
        RunWidgetWindow(host);
        SaveChangedSettings(context, host);  // the changes of the last second
        Gdiplus::GdiplusShutdown(gdiplusToken);
    }
    FreeAppContextLists(context);
    return 0;
}
