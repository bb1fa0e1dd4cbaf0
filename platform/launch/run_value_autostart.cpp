// Start at login through the value "Veshtar" under the user's Run key, which Windows
// reads at each logon: the running program's path, quoted, as Windows expects a path
// with spaces there.
#include <windows.h>

#include <string>

#include "platform/launch/autostart.h"
#include "platform/launch/translation.h"

namespace {

constexpr const wchar_t* RunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* ValueName = L"Veshtar";

// pattern: a translated message with a "%s" for the value's name and one for the error's number.
std::string Failure(std::string_view pattern, LSTATUS status) {
    return Format(pattern,
                  {"HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Run\\Veshtar", std::to_string(status)});
}

// The full path of this program, however long.
std::wstring RunningProgram() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::string EnableAutostart() {
    std::wstring program = RunningProgram();
    if (program.empty())
        return Format(Translated("cannot find the running program (error %s)"), {std::to_string(GetLastError())});
    std::wstring command = L"\"" + program + L"\"";
    HKEY key;
    LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, RunKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr);
    if (status != ERROR_SUCCESS) return Failure(Translated("cannot open %s (error %s)"), status);
    status = RegSetValueExW(key, ValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                            static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? std::string() : Failure(Translated("cannot set %s (error %s)"), status);
}

std::string DisableAutostart() {
    LSTATUS status = RegDeleteKeyValueW(HKEY_CURRENT_USER, RunKey, ValueName);
    if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) return {};
    return Failure(Translated("cannot remove %s (error %s)"), status);
}

bool AutostartEnabled() {
    return RegGetValueW(HKEY_CURRENT_USER, RunKey, ValueName, RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND,
                        nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}
