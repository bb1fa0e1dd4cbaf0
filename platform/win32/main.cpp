// The widget's entry point: one copy per logon, GDI+ around the window's whole run.
#include "app/app_context.h"
#include "platform/win32/gdiplus_api.h"
#include "platform/win32/widget_window.h"
#include "platform/win32/win32_host.h"
#include "platform/win32/png_resource.h"

namespace {

// A second copy only brings the running copy's window forward.
void ActivateRunningCopy() {
    HWND running = FindWindowW(WidgetClassName, nullptr);
    if (IsWindow(running)) {
        ShowWindow(running, SW_SHOWNORMAL);
        SetForegroundWindow(running);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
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
        host.pictures = LoadSkinPictures(host.instance);
        RegisterWidgetClass(host.instance);
        RunWidgetWindow(host);
        Gdiplus::GdiplusShutdown(gdiplusToken);
    }
    FreeAppContextLists(context);
    return 0;
}
