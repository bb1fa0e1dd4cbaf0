/*
 * Sends UTF-8 straight to a Windows console as wide text and leaves output to any other stream to
 * the caller.
 */
#include "platform/launch/console_text.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <string>

#include "calendar/utf8.h"
#endif

std::optional<size_t> WriteConsoleText(std::FILE* file, std::string_view utf8) {
#ifdef _WIN32
    HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode)) return std::nullopt;
    // Up to the last whole sequence: a lead byte whose continuation bytes are all here.
    size_t end = utf8.size();
    // Looks back at most three bytes for the last lead byte. Text ending in E4 B8, two bytes of a
    // three-byte character, gives length 3 > back 2, so end falls before E4.
    for (size_t back = 1; back <= 3 && back <= utf8.size(); ++back) {
        unsigned char c = static_cast<unsigned char>(utf8[utf8.size() - back]);
        if ((c & 0xC0) == 0x80) continue;
        size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (length > back) end = utf8.size() - back;
        break;
    }
    // Text still buffered in file must reach the console before this write, which bypasses the
    // buffer.
    std::fflush(file);
    if (end == 0) return 0;
    const std::wstring wide = Utf16FromUtf8<wchar_t>(utf8.substr(0, end));
    DWORD written = 0;
    WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return end;
#else
    (void)file;
    (void)utf8;
    return std::nullopt;
#endif
}
