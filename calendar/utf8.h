// The one conversion of the core's UTF-16 texts to UTF-8: at compile time for the
// constant tables, at run time for the command line and the platforms.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace utf8_detail {

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code point at text[i] and the units it takes: a surrogate pair joined, a lone
// surrogate as U+FFFD.
struct CodePoint {
    char32_t value;
    size_t units;
};
constexpr CodePoint CodePointAt(std::u16string_view text, size_t i) {
    const char16_t c = text[i];
    if (c < 0xD800 || c > 0xDFFF) return {c, 1};
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
        return {0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00), 2};
    return {0xFFFD, 1};
}

constexpr size_t BytesOf(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

}  // namespace utf8_detail

// The UTF-8 length of text.
constexpr size_t Utf8Size(std::u16string_view text) {
    size_t bytes = 0;
    for (size_t i = 0; i < text.size();) {
        const utf8_detail::CodePoint c = utf8_detail::CodePointAt(text, i);
        bytes += utf8_detail::BytesOf(c.value);
        i += c.units;
    }
    return bytes;
}

// Writes text as UTF-8 at p and returns the end. p needs Utf8Size(text) bytes; three
// per UTF-16 unit always suffice. A lone surrogate becomes U+FFFD.
template <typename Char>
constexpr Char* PutUtf8(Char* p, std::u16string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto [c, units] = utf8_detail::CodePointAt(text, i);
        i += units;
        if (c < 0x80) {
            *p++ = Char(c);
        } else if (c < 0x800) {
            *p++ = Char(0xC0 | (c >> 6));
            *p++ = Char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *p++ = Char(0xE0 | (c >> 12));
            *p++ = Char(0x80 | ((c >> 6) & 0x3F));
            *p++ = Char(0x80 | (c & 0x3F));
        } else {
            *p++ = Char(0xF0 | (c >> 18));
            *p++ = Char(0x80 | ((c >> 12) & 0x3F));
            *p++ = Char(0x80 | ((c >> 6) & 0x3F));
            *p++ = Char(0x80 | (c & 0x3F));
        }
    }
    return p;
}

// Appends text to out as UTF-8.
inline void AppendUtf8(std::string& out, std::u16string_view text) {
    const size_t start = out.size();
    out.resize(start + Utf8Size(text));
    PutUtf8(out.data() + start, text);
}

inline std::string ToUtf8(std::u16string_view text) {
    std::string out;
    AppendUtf8(out, text);
    return out;
}

// The UTF-16 form of UTF-8 text; a byte that starts no well-formed sequence becomes
// U+FFFD. For text read from files, which their reader has already checked.
inline std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        char32_t c = length == 4 ? lead & 0x07 : length == 3 ? lead & 0x0F : length == 2 ? lead & 0x1F : lead;
        bool good = length != 0 && i + length <= text.size();
        for (size_t k = 1; good && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            good = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no characters.
        if (good && ((length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
                     (length == 4 && (c < 0x10000 || c > 0x10FFFF)))) {
            good = false;
        }
        if (!good) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}
