#include "platform/win32/fatal_error.h"

#include <string>

#include "platform/win32/gdiplus_api.h"

void EndWithError(std::wstring_view failedCall, unsigned long errorCode) {
    std::wstring message = L"Veshtar 无法运行：" + std::wstring(failedCall) + L" 失败（错误 " +
                           std::to_wstring(errorCode) + L"）。";
    MessageBoxW(nullptr, message.c_str(), L"Veshtar", MB_OK | MB_ICONERROR);
    ExitProcess(1);
}
