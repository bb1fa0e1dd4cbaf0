#include "platform/win32/notification_icon.h"

#include <shellapi.h>

#include <algorithm>
#include <string>

#include "platform/win32/wide_text.h"

namespace {

constexpr UINT IconId = 1;

NOTIFYICONDATAW IconData(HWND window) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window;
    data.uID = IconId;
    return data;
}

// The UTF-8 text as UTF-16 in the fixed field, cut at a whole character.
template <size_t N>
void CopyInto(wchar_t (&field)[N], const std::string& text) {
    const std::wstring wide = WideOf(text);
    size_t length = std::min(wide.size(), N - 1);
    if (length < wide.size() && length > 0 && IS_HIGH_SURROGATE(wide[length - 1])) --length;
    wide.copy(field, length);
    field[length] = L'\0';
}

}  // namespace

bool NotificationIcon::Show(HWND window, HINSTANCE instance, bool shown) {
    if (shown == added) return true;
    NOTIFYICONDATAW data = IconData(window);
    if (!shown) {
        added = false;
        return Shell_NotifyIconW(NIM_DELETE, &data) != FALSE;
    }
    data.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
    data.uCallbackMessage = NotificationIconMessage;
    data.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    CopyInto(data.szTip, "Veshtar");
    added = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
    if (data.hIcon) DestroyIcon(data.hIcon);  // the shell keeps its own copy
    return added;
}

bool NotificationIcon::Balloon(HWND window, HINSTANCE instance, const Notification& notification) {
    if (!Show(window, instance, true)) return false;
    NOTIFYICONDATAW data = IconData(window);
    data.uFlags = NIF_INFO;
    CopyInto(data.szInfoTitle, notification.title);
    CopyInto(data.szInfo, notification.body);
    data.dwInfoFlags = notification.critical ? NIIF_WARNING : NIIF_INFO;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}
