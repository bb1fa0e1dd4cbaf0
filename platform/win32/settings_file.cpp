#include "platform/win32/settings_file.h"

#include "platform/win32/gdiplus_api.h"  // windows.h, before the shell's header

#include <shlobj.h>

#include "widget/settings.h"
#include "calendar/utf8.h"
#include "files/atomic_file.h"
#include "platform/win32/wide_text.h"

namespace {

// Closes the handle at the end of the scope.
struct FileHandle {
    HANDLE handle;
    ~FileHandle() {
        if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    }
};

// Notepad's "Unicode" and "Unicode big endian": UTF-16 behind its byte order mark, made
// UTF-8 through the one converter. Other text stays as it is (UTF-8, with a mark or
// without). A last odd byte is no unit and is dropped.
std::string Utf8OfSettingsText(std::string bytes) {
    const bool little = bytes.starts_with("\xFF\xFE"), big = bytes.starts_with("\xFE\xFF");
    if (!little && !big) return bytes;
    std::u16string units;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(little ? second << 8 | first : first << 8 | second);
    }
    return ToUtf8(units);
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& r = info.rcMonitor;
        reinterpret_cast<std::vector<Rect>*>(found)->push_back(Rect{r.left, r.top, r.right, r.bottom});
    }
    return TRUE;
}

}  // namespace

std::wstring SettingsPath() {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"APPDATA", folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) return {};
    }
    return std::wstring(folder) + L"\\Veshtar\\settings.ini";
}

std::optional<std::string> ReadSettingsFile(const std::wstring& path) {
    FileHandle file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string text(MaxSettingsBytes + 1, '\0');
    size_t filled = 0;
    DWORD got = 0;
    while (filled < text.size() &&
           ReadFile(file.handle, text.data() + filled, static_cast<DWORD>(text.size() - filled), &got, nullptr) &&
           got > 0)
        filled += got;
    text.resize(filled);
    if (filled > MaxSettingsBytes) return text;  // too large, in any encoding
    return Utf8OfSettingsText(std::move(text));
}

bool IsSettingsFileToLeaveAlone(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
    }
    if (attributes & FILE_ATTRIBUTE_READONLY) return true;
    FileHandle file{CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    return file.handle == INVALID_HANDLE_VALUE;
}

bool WriteSettingsFile(const std::wstring& path, std::string_view text) {
    const size_t slash = path.rfind(L'\\');
    if (path.empty() || slash == std::wstring::npos) return false;
    const std::wstring folder = path.substr(0, slash);
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
    // The writer takes UTF-8 paths; a path with a lone surrogate has none, and one with
    // U+FFFD in its place would be another file.
    if (HasLoneSurrogate(Utf16Of(path))) return false;
    return WriteFileAtomically(Utf8Of(path), text) == 0;
}

std::vector<Rect> MonitorRects() {
    std::vector<Rect> monitors;
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}
