#include "platform/win32/win32_host.h"

#include <string>

#include "app/timers.h"
#include "platform/win32/frame_surface.h"

void Win32Host::Invalidate(Rect area) {
    RECT rect{area.left, area.top, area.right, area.bottom};
    InvalidateRect(window, &rect, TRUE);
}

void Win32Host::RenderNow() {
    RenderLayeredFrame(window, *context, pictures);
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
