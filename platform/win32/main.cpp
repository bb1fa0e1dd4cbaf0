// The widget's entry point: one copy per logon, the remembered settings, GDI+ around
// the window's whole run.
#include "platform/win32/gdiplus_api.h"  // windows.h, before the shell's header

#include <shellapi.h>

#include <cwchar>

#include "app/app_context.h"
#include "app/settings.h"
#include "platform/win32/widget_window.h"
#include "platform/win32/win32_host.h"
#include "platform/win32/png_resource.h"
#include "platform/win32/settings_file.h"

namespace {

// A second copy only brings the running copy's window forward.
void ActivateRunningCopy() {
    HWND running = FindWindowW(WidgetClassName, nullptr);
    if (IsWindow(running)) {
        ShowWindow(running, SW_SHOWNORMAL);
        SetForegroundWindow(running);
    }
}

// The one option, --reset: start from the defaults and write them over the file. Any
// other argument is refused with status 2 (a window program has no console to say so).
enum class Start { remembered, reset, refused };

Start StartAsked() {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    Start start = Start::remembered;
    for (int i = 1; args && i < count; ++i)
        start = std::wcscmp(args[i], L"--reset") == 0 && start != Start::refused ? Start::reset : Start::refused;
    LocalFree(args);
    return start;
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
    const Start start = StartAsked();
    if (start == Start::refused) return 2;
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
        Gdiplus::GdiplusStartup(&gdiplusToken, &startup, nullptr);
        host.settingsPath = SettingsPath();
        RestoreRememberedSettings(context, host, start == Start::reset);
        host.pictures = LoadSkinPictures(host.instance);
        RegisterWidgetClass(host.instance);
        RunWidgetWindow(host);
        SaveChangedSettings(context, host);  // the changes of the last second
        Gdiplus::GdiplusShutdown(gdiplusToken);
    }
    FreeAppContextLists(context);
    return 0;
}
