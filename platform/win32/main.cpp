// The widget's entry point: one copy per logon, GDI+ around the window's whole run.
#include <windows.h>
#include <shellapi.h>  // after windows.h, which it needs

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_context.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/gdiplus_api.h"
#include "platform/win32/widget_window.h"
#include "platform/win32/png_resource.h"
#include "platform/win32/win32_host.h"
#include "ui/display_scale.h"

namespace {

// A second copy only brings the running copy's window forward.
void ActivateRunningCopy() {
    HWND running = FindWindowW(WidgetClassName, nullptr);
    if (IsWindow(running)) {
        ShowWindow(running, SW_SHOWNORMAL);
        SetForegroundWindow(running);
    }
}

std::string Utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size > 0 ? static_cast<size_t>(size) : 1, '\0');
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
}

// The scale the user chose with --scale or VESHTAR_SCALE; ends the program with status
// 2 and one line on the error stream for a bad one.
std::optional<double> ChosenScale() {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i) args.push_back(Utf8(wide[i]));
    if (wide) LocalFree(wide);
    const std::vector<std::string_view> views(args.begin(), args.end());
    const wchar_t* variable = _wgetenv(L"VESHTAR_SCALE");
    const std::string environment = variable ? Utf8(variable) : std::string();
    const ScaleChoice choice = ChooseScale(views, variable ? environment.c_str() : nullptr);
    if (!choice.error.empty()) {
        std::fprintf(stderr, "veshtar-widget: %s\n", choice.error.c_str());
        std::fflush(stderr);
        ExitProcess(2);
    }
    return choice.scale;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    Win32Host host(GetModuleHandleW(nullptr));
    // The user's scale, else the system's DPI / 96 until the window knows its own.
    const std::optional<double> chosen = ChosenScale();
    host.scaleChosen = chosen.has_value();
    host.scale = chosen.value_or(ScaleFromDpi(SystemDpi()));
    AppContext context;
    ConstructAppContext(context, host, host.scale);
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
        host.SetScale(host.scale);
        RegisterWidgetClass(host.instance);
        RunWidgetWindow(host);
        Gdiplus::GdiplusShutdown(gdiplusToken);
    }
    FreeAppContextLists(context);
    return 0;
}
