// Looks at the widget's windows from inside Wine, for the end-to-end tests.
//   window_probe find       prints the windows of the widget's class: count, and for the
//                           first its rectangle, visibility and layered style
//   window_probe wait N     waits up to N seconds for a window of the class (status 1 if none)
//   window_probe gone N     waits up to N seconds until no such window is left
//   window_probe hide       hides the first window
//   window_probe close      asks the first window to close, as Alt+F4 does
//   window_probe screen     prints the primary screen's width and height
//   window_probe move X Y   moves the first window's top left to (X, Y)
//   window_probe displaychange   tells the first window that the displays changed
//   window_probe tray-icon  prints icon=1 when the shell holds the first window's
//                           notification-area icon, else icon=0
//   window_probe tray-click right-clicks that icon, as the shell tells the window
//   window_probe tray-restart   takes that icon away and tells the window that the
//                           taskbar was made again, as after a restart of Explorer
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <vector>

#include "platform/win32/notification_icon.h"
#include "platform/win32/widget_window.h"

namespace {

BOOL CALLBACK CollectWidgetWindow(HWND window, LPARAM found) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (std::wcscmp(name, WidgetClassName) == 0) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

std::vector<HWND> WidgetWindows() {
    std::vector<HWND> found;
    EnumWindows(CollectWidgetWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

bool WaitFor(bool present, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        if (WidgetWindows().empty() != present) return true;
        Sleep(100);
    }
    return false;
}

int Find() {
    std::vector<HWND> windows = WidgetWindows();
    std::printf("count=%zu\n", windows.size());
    if (windows.empty()) return 1;
    HWND window = windows.front();
    RECT rect;
    GetWindowRect(window, &rect);
    std::printf("rect=%ld,%ld,%ld,%ld\n", rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    std::printf("visible=%d\n", IsWindowVisible(window) ? 1 : 0);
    std::printf("layered=%d\n", (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) ? 1 : 0);
    return 0;
}

NOTIFYICONDATAW TrayIcon(HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = 1;
    return data;
}

// The shell changes only an icon it holds.
bool HasTrayIcon(HWND window) {
    NOTIFYICONDATAW data = TrayIcon(window);
    data.uFlags = NIF_TIP;
    std::wcscpy(data.szTip, L"Veshtar");
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 2;
    const wchar_t* command = argv[1];
    int seconds = argc > 2 ? _wtoi(argv[2]) : 20;
    if (std::wcscmp(command, L"find") == 0) return Find();
    if (std::wcscmp(command, L"wait") == 0) return WaitFor(true, seconds) ? 0 : 1;
    if (std::wcscmp(command, L"gone") == 0) return WaitFor(false, seconds) ? 0 : 1;
    if (std::wcscmp(command, L"hide") == 0 || std::wcscmp(command, L"close") == 0) {
        std::vector<HWND> windows = WidgetWindows();
        if (windows.empty()) return 1;
        if (std::wcscmp(command, L"hide") == 0) ShowWindow(windows.front(), SW_HIDE);
        else PostMessageW(windows.front(), WM_CLOSE, 0, 0);
        return 0;
    }
    if (std::wcscmp(command, L"move") == 0 || std::wcscmp(command, L"displaychange") == 0) {
        std::vector<HWND> windows = WidgetWindows();
        if (windows.empty()) return 1;
        if (std::wcscmp(command, L"move") == 0) {
            if (argc != 4) return 2;
            SetWindowPos(windows.front(), nullptr, _wtoi(argv[2]), _wtoi(argv[3]), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            // As the system sends it to every top-level window: the depth and the primary screen's size.
            SendMessageW(windows.front(), WM_DISPLAYCHANGE, 32,
                         MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
        }
        return 0;
    }
    if (std::wcsncmp(command, L"tray-", 5) == 0) {
        std::vector<HWND> windows = WidgetWindows();
        if (windows.empty()) return 1;
        if (std::wcscmp(command, L"tray-icon") == 0) {
            std::printf("icon=%d\n", HasTrayIcon(windows.front()) ? 1 : 0);
        } else if (std::wcscmp(command, L"tray-restart") == 0) {
            NOTIFYICONDATAW data = TrayIcon(windows.front());
            Shell_NotifyIconW(NIM_DELETE, &data);
            SendMessageW(windows.front(), RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
        } else if (std::wcscmp(command, L"tray-click") == 0) {
            SendMessageW(windows.front(), NotificationIconMessage, 1, WM_RBUTTONDOWN);
            SendMessageW(windows.front(), NotificationIconMessage, 1, WM_RBUTTONUP);
        } else {
            return 2;
        }
        return 0;
    }
    if (std::wcscmp(command, L"screen") == 0) {
        std::printf("%d %d\n", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        return 0;
    }
    return 2;
}
