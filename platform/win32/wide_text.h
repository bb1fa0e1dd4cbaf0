// Windows' wide strings are UTF-16, the core's char16_t texts in another type: the
// conversions to and from UTF-8 go through the one converter, calendar/utf8.h, with its
// rule of U+FFFD for what is no character.
#pragma once
#include <string>
#include <string_view>

#include "calendar/utf8.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wchar_t is a UTF-16 unit");

inline std::u16string_view Utf16Of(std::wstring_view text) {
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

inline std::string Utf8Of(std::wstring_view text) { return ToUtf8(Utf16Of(text)); }

inline std::wstring WideOf(std::string_view utf8) { return Utf16FromUtf8<wchar_t>(utf8); }
