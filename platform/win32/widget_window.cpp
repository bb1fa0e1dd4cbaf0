#include "platform/win32/widget_window.h"

#include <windowsx.h>

#include "widget/app_context.h"
#include "widget/reminders.h"
#include "widget/settings.h"
#include "widget/timers.h"
#include "platform/win32/fatal_error.h"
#include "platform/win32/settings_file.h"
#include "platform/win32/win32_host.h"
#include "widget/display_scale.h"
#include "widget/input/input.h"

namespace {

Win32Host& HostOf(HWND window) {
    return *reinterpret_cast<Win32Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// A point of the window's client area in units of the frame: the one conversion every
// pointer handler's position goes through. Signed: while the pointer is captured, a
// point left of or above the window is negative.
Point PointerAt(HWND window, POINT client) {
    return ToUnits(Point{client.x, client.y}, HostOf(window).Scale());
}

// The client point of a mouse message.
Point PointOf(HWND window, LPARAM lParam) {
    return PointerAt(window, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

// The window's DPI where the system can say it (Windows 10 1607 and later), else the
// system's; loaded by name so that the program still starts on older systems.
UINT DpiOf(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow) {
        if (UINT dpi = getDpiForWindow(window)) return dpi;
    }
    return SystemDpi();
}

// A new scale: a new frame surface, fonts and pictures at it, and the window's size.
// Where the system suggests a place (the window dragged onto a monitor of another
// DPI) it goes there, else it keeps its right edge; either way the whole of it lies
// on a monitor.
void Rescale(HWND window, double scale, const RECT* suggested) {
    Win32Host& host = HostOf(window);
    if (scale == host.Scale()) return;
    const double oldScale = host.Scale();
    host.SetScale(scale);
    RECT rect;
    GetWindowRect(window, &rect);
    const Point place = suggested ? PlaceOnMonitors(Point{suggested->left, suggested->top}, MonitorRects(), scale)
                                  : PlaceRescaled(Point{rect.left, rect.top}, oldScale, scale, MonitorRects());
    SetWindowPos(window, nullptr, place.x, place.y, DeviceFrameWidth(scale), DeviceFrameHeight(scale),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    host.PresentFrame();
}

// The displays changed (one unplugged, a resolution lowered): a window no longer whole
// on a monitor moves onto the nearest one, as at start.
void PullOntoMonitors(HWND window) {
    RECT rect;
    if (!GetWindowRect(window, &rect)) return;
    const Point place = PlaceOnMonitors(Point{rect.left, rect.top}, MonitorRects(), HostOf(window).Scale());
    if (place.x != rect.left || place.y != rect.top)
        SetWindowPos(window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The clock ticks this long after each wall-clock second: never a second early, and
// late enough that a system timer running up to its resolution early (about 16 ms on
// Windows) still lands past the second.
constexpr UINT ClockLateMs = 20;
// A tick this late past its second, or later, puts the timer back on the second.
constexpr UINT ClockSlackMs = 150;

UINT MillisecondsPastSecond() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);  // the local time's milliseconds too: zones differ by whole minutes
    const ULONGLONG ticks = ULONGLONG{now.dwHighDateTime} << 32 | now.dwLowDateTime;  // of 100 ns
    return static_cast<UINT>(ticks / 10'000 % 1000);
}

// The clock's timer fires every second while its ticks come on time; one that has
// drifted fires next just after the coming second, and every second from there. So
// the timer is set (a call to the server) only when it drifts, not on every tick.
void KeepClockOnTheSecond(HWND window) {
    Win32Host& host = HostOf(window);
    const UINT past = MillisecondsPastSecond();
    const UINT elapse = past < ClockSlackMs ? ClockPeriodMs : ClockPeriodMs - past + ClockLateMs;
    if (elapse == host.clockElapseMs) return;
    SetTimer(window, ClockTimerId, elapse, nullptr);
    host.clockElapseMs = elapse;
}

void OnCreate(HWND window, const CREATESTRUCTW& creation) {
    LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (!(extended & WS_EX_LAYERED)) SetWindowLongPtrW(window, GWL_EXSTYLE, extended | WS_EX_LAYERED);

    auto& host = *static_cast<Win32Host*>(creation.lpCreateParams);
    host.window = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&host));
    // The monitor the window opened on may have another DPI than the system's.
    if (!host.scaleChosen) Rescale(window, ScaleFromDpi(DpiOf(window)), nullptr);

    host.PresentFrame();
    KeepClockOnTheSecond(window);

    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    style &= ~LONG_PTR{WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX};
    SetWindowLongPtrW(window, GWL_STYLE, style);
}

// Whole notches; a smooth wheel's smaller deltas add up until they make one. Up, away
// from the user, is a positive delta and steps back.
void OnWheel(HWND window, WPARAM wParam, LPARAM lParam) {
    Win32Host& host = HostOf(window);
    host.wheelRemainder += GET_WHEEL_DELTA_WPARAM(wParam);
    const int notches = host.wheelRemainder / WHEEL_DELTA;
    host.wheelRemainder %= WHEEL_DELTA;
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};  // screen pixels
    ScreenToClient(window, &point);
    OnMouseWheel(*host.context, host, PointerAt(window, point), -notches, (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0);
}

bool OnKey(HWND window, WPARAM key) {
    NavigationKey navigation;
    switch (key) {
    case VK_LEFT: navigation = NavigationKey::left; break;
    case VK_RIGHT: navigation = NavigationKey::right; break;
    case VK_UP: navigation = NavigationKey::up; break;
    case VK_DOWN: navigation = NavigationKey::down; break;
    case VK_PRIOR: navigation = NavigationKey::pageUp; break;
    case VK_NEXT: navigation = NavigationKey::pageDown; break;
    case VK_HOME: navigation = NavigationKey::home; break;
    case VK_RETURN: navigation = NavigationKey::enter; break;
    case VK_ESCAPE: navigation = NavigationKey::escape; break;
    default: return false;
    }
    OnKeyDown(*HostOf(window).context, HostOf(window), navigation);
    return true;
}

// The menu key or Shift+F10 (no point: -1, -1), else a right click that reached the
// system's handling, at its screen point.
void OnContextMenu(HWND window, LPARAM lParam) {
    Win32Host& host = HostOf(window);
    if (lParam == -1) {
        OnKeyDown(*host.context, host, NavigationKey::menu);
        return;
    }
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window, &point);
    OpenMenu(*host.context, host, PointerAt(window, point));
}

// A right click on the notification-area icon opens the widget's menu as its menu key
// does, the widget brought forward so that the menu's keys reach it.
void OnNotificationIcon(HWND window, LPARAM lParam) {
    if (LOWORD(lParam) != WM_RBUTTONUP && LOWORD(lParam) != WM_CONTEXTMENU) return;
    SetForegroundWindow(window);
    OnKeyDown(*HostOf(window).context, HostOf(window), NavigationKey::menu);
}

// Sent to every top-level window when the shell's taskbar is made again (Explorer
// restarted): the notification-area icon has to be added anew.
UINT TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

// The window's top left on the screen, after every move: the settings remember it.
void OnMove(HWND window) {
    RECT rect;
    if (GetWindowRect(window, &rect)) OnWindowMoved(*HostOf(window).context, Point{rect.left, rect.top});
}

void OnPaint(HWND window) {
    // Every paint shows the frame of the state as it is now; the paint context and region
    // are not used, since the frame shown tells what changed.
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    HostOf(window).PresentFrame();
    EndPaint(window, &paint);
}

constexpr ULONGLONG MaxIconFileBytes = 1 << 20;

// The icon file of the current directory at one size. Only a plain file of modest size
// is handed to the system, and always with an explicit size, so that it decodes the
// entry nearest that size instead of a huge entry whole.
HICON LoadDetailIcon(int widthMetric, int heightMetric) {
    WIN32_FILE_ATTRIBUTE_DATA info{};
    if (!GetFileAttributesExW(L"detail.ico", GetFileExInfoStandard, &info)) return nullptr;
    const DWORD notPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT;
    const ULONGLONG size = ULONGLONG{info.nFileSizeHigh} << 32 | info.nFileSizeLow;
    if ((info.dwFileAttributes & notPlain) != 0 || size == 0 || size > MaxIconFileBytes) return nullptr;
    return static_cast<HICON>(LoadImageW(nullptr, L"detail.ico", IMAGE_ICON, GetSystemMetrics(widthMetric),
                                         GetSystemMetrics(heightMetric), LR_LOADFROMFILE));
}

LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        OnCreate(window, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
        return 0;
    case WM_DESTROY:
        HostOf(window).notificationIcon.Show(window, HostOf(window).instance, false);
        PostQuitMessage(0);
        return 0;
    case WM_PAINT:
        OnPaint(window);
        return 0;
    case WM_DPICHANGED:
        // Moved to a monitor of another DPI, or its DPI was changed: the frame at the new
        // scale, where the system suggests.
        if (!HostOf(window).scaleChosen)
            Rescale(window, ScaleFromDpi(HIWORD(wParam)), reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_DISPLAYCHANGE:
        PullOntoMonitors(window);
        return 0;
    case WM_TIMER:
        if (wParam == TooltipTimerId) KillTimer(window, TooltipTimerId);  // one-shot
        OnTimer(*HostOf(window).context, HostOf(window), static_cast<int>(wParam));
        if (wParam == ClockTimerId) {
            HostOf(window).KeepNotificationIcon();
            KeepClockOnTheSecond(window);
        }
        return 0;
    case WM_MOVE:
    case WM_EXITSIZEMOVE:
        OnMove(window);
        return 0;
    case WM_MOUSEWHEEL:
        OnWheel(window, wParam, lParam);
        return 0;
    case WM_KEYDOWN:
        if (OnKey(window, wParam)) return 0;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_MOUSEMOVE: {
        // Asks for WM_MOUSELEAVE; it comes once per request, so every move asks again.
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
        TrackMouseEvent(&track);
        OnMouseMove(*HostOf(window).context, HostOf(window), PointOf(window, lParam));
        return 0;
    }
    case WM_MOUSELEAVE:
        OnPointerLeave(*HostOf(window).context, HostOf(window));
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown(*HostOf(window).context, HostOf(window), PointOf(window, lParam));
        return 0;
    case WM_LBUTTONUP:
        OnButtonUp(*HostOf(window).context, HostOf(window), PointOf(window, lParam));
        return 0;
    case WM_RBUTTONDOWN:
        // A click gives the widget the keyboard, for the navigation and the menu's keys.
        SetFocus(window);
        return 0;
    case WM_RBUTTONUP:
        OpenMenu(*HostOf(window).context, HostOf(window), PointOf(window, lParam));
        return 0;
    case WM_CONTEXTMENU:
        OnContextMenu(window, lParam);
        return 0;
    case NotificationIconMessage:
        OnNotificationIcon(window, lParam);
        return 0;
    default:
        if (message == RemindNowMessage() && message != 0) {
            RemindNow(*HostOf(window).context, HostOf(window));
            return 0;
        }
        if (message == TaskbarCreatedMessage() && message != 0) {
            HostOf(window).notificationIcon.ShellRestarted();
            HostOf(window).KeepNotificationIcon();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

// A frame the widget requested is drawn once the message's handler has returned. The
// system's move loop runs inside a press's handler and dispatches the clock's ticks
// from there, so each message answers its own request, nested or not.
LRESULT CALLBACK WidgetWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = HandleMessage(window, message, wParam, lParam);
    auto* host = reinterpret_cast<Win32Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (host && host->framePending) host->PresentFrame();  // no host before WM_CREATE
    return result;
}

UINT RemindNowMessage() {
    static const UINT message = RegisterWindowMessageW(L"VeshtarRemindNow");
    return message;
}

UINT SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

void RegisterWidgetClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WidgetWindowProc;
    windowClass.hInstance = instance;
    // Any icon file of this name in the current directory; without one the class has none.
    windowClass.hIcon = LoadDetailIcon(SM_CXICON, SM_CYICON);
    windowClass.hIconSm = LoadDetailIcon(SM_CXSMICON, SM_CYSMICON);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = WidgetClassName;
    if (!RegisterClassExW(&windowClass)) EndWithError(L"RegisterClassExW", GetLastError());
}

void RunWidgetWindow(Win32Host& host, bool remindNow) {
    const AppContext& context = *host.context;
    // The first frame's pictures are made while no window waits for them.
    host.painter->Prepare(context);
    HWND window = CreateWindowExW(0, WidgetClassName, L"", WS_POPUP | WS_VISIBLE, context.windowX, context.windowY,
                                  DeviceFrameWidth(host.Scale()), DeviceFrameHeight(host.Scale()), nullptr, nullptr,
                                  host.instance, &host);
    if (!window) EndWithError(L"CreateWindowExW", GetLastError());
    UpdateWindow(window);
    ShowWindow(window, SW_SHOW);
    host.KeepNotificationIcon();
    if (remindNow) RemindNow(*host.context, host);
    MSG message;
    // A result of -1 (an error) does not end the loop; only WM_QUIT does.
    while (GetMessageW(&message, nullptr, 0, 0) != 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
