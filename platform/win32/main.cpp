// The widget's entry point: its options report or switch start at login, or start from
// the defaults; then one copy per logon, the remembered settings, GDI+ around the
// window's whole run.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "widget/app_context.h"
#include "widget/settings.h"
#include "holidays/holiday_loader.h"
#include "platform/launch/translation.h"
#include "platform/launch/widget_command_line.h"
#include "platform/win32/command_line.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/gdiplus_api.h"
#include "platform/win32/widget_window.h"
#include "platform/win32/png_resource.h"
#include "platform/win32/settings_file.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_host.h"
#include "widget/display_scale.h"

namespace {

// A second copy only brings the running copy's window forward, and passes its
// --remind-now on.
void ActivateRunningCopy(bool remindNow) {
    HWND running = FindWindowW(WidgetClassName, nullptr);
    if (IsWindow(running)) {
        ShowWindow(running, SW_SHOWNORMAL);
        SetForegroundWindow(running);
        if (remindNow) PostMessageW(running, RemindNowMessage(), 0, 0);
    }
}

// A file that cannot be read, or lines that are bad, leave their values at the defaults;
// a file that cannot be read, or a read-only one, is not written this run.
void RestoreRememberedSettings(AppContext& context, Win32Host& host, bool reset) {
    const std::vector<Rect> monitors = MonitorRects();
    if (reset) {
        ResetSettings(context, host, monitors, host.Scale());
        return;
    }
    if (host.settingsPath.empty()) return;
    host.settingsLeftAlone = IsSettingsFileToLeaveAlone(host.settingsPath);
    if (const std::optional<std::string> text = ReadSettingsFile(host.settingsPath))
        RestoreSettings(context, ParseSettings(*text).settings, monitors, host.Scale());
}

// The scale the user chose with --scale or VESHTAR_SCALE; ends the program with status
// 2 and one line on the error stream for a bad one.
std::optional<double> ChosenScale(std::optional<std::string_view> given) {
    const wchar_t* variable = _wgetenv(L"VESHTAR_SCALE");
    const std::string environment = variable ? Utf8Of(variable) : std::string();
    const ScaleChoice choice = ChooseScale(given, variable ? environment.c_str() : nullptr);
    if (!choice.error.Empty()) {
        ReportWidgetError(TranslatedMessage(choice.error));
        std::fflush(stderr);
        ExitProcess(2);
    }
    return choice.scale;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::vector<std::string> arguments = WidgetArguments();
    if (!arguments.empty()) UseParentConsole();
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    const WidgetCommand command = ParseWidgetArguments(args);
    if (auto status = RunWidgetCommand(command)) return *status;

    Win32Host host(GetModuleHandleW(nullptr));
    // The user's scale, else the system's DPI / 96 until the window knows its own.
    const std::optional<double> chosen = ChosenScale(command.scale);
    host.scaleChosen = chosen.has_value();
    const double startScale = chosen.value_or(ScaleFromDpi(SystemDpi()));
    AppContext context;
    ConstructAppContext(context, host.Now(), host.ScreenWidth(), startScale);
    host.context = &context;

    Gdiplus::GdiplusStartupInput startup;  // version 1, no debug callback, nothing suppressed

    // Owned until the process ends; it marks the copy that runs in this logon.
    HANDLE mutex = CreateMutexW(nullptr, TRUE, L"Tarvik");
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        ActivateRunningCopy(command.remindNow);
        CloseHandle(mutex);
    } else {
        ULONG_PTR gdiplusToken = 0;
        Gdiplus::Status started = Gdiplus::GdiplusStartup(&gdiplusToken, &startup, nullptr);
        if (started != Gdiplus::Ok) EndWithError(L"GdiplusStartup", static_cast<unsigned long>(started));
        host.SetScale(startScale);
        host.settingsPath = SettingsPath();
        RestoreRememberedSettings(context, host, command.reset);
        // A bad file in the user's folder leaves its year to the shipped list, unsaid, as
        // a bad settings line is.
        context.holidays = LoadHolidays(UserHolidayFolder()).table;
        RegisterWidgetClass(host.instance);
        RunWidgetWindow(host, command.remindNow);
        SaveChangedSettings(context, host);  // the changes of the last second
        Gdiplus::GdiplusShutdown(gdiplusToken);
    }
    FreeAppContextLists(context);
    return 0;
}
