#include "platform/win32/command_line.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/win32/wide_text.h"

namespace {

bool HasHandle(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

std::vector<std::string> WidgetArguments() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> result;
    for (int i = 1; arguments && i < count; ++i) result.push_back(Utf8Of(arguments[i]));
    LocalFree(arguments);
    return result;
}

void UseParentConsole() {
    bool out = HasHandle(STD_OUTPUT_HANDLE);
    bool err = HasHandle(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}
