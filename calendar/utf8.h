// The one conversion between the core's UTF-16 texts and UTF-8, both ways: at compile
// time for the constant tables, at run time for the command line and the platforms.
// One rule for what is no character: a lone surrogate, and each ill-formed part of
// UTF-8, becomes U+FFFD.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace utf8_detail {

constexpr bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A code point and the code units (UTF-16 units, or UTF-8 bytes) it takes.
struct CodePoint {
    char32_t value;
    size_t units;
};

// The code point at text[i]: a surrogate pair joined, a lone surrogate as U+FFFD.
constexpr CodePoint CodePointAt(std::u16string_view text, size_t i) {
    const char16_t c = text[i];
    if (c < 0xD800 || c > 0xDFFF) return {c, 1};
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]))
        return {0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00), 2};
    return {0xFFFD, 1};
}

constexpr size_t BytesOf(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// The code point of the UTF-8 sequence at text[i] and the bytes it takes. A byte that
// starts no sequence, or the longest start of one that breaks off, is one U+FFFD (the
// maximal subpart, as the Unicode standard recommends). The second byte's range keeps
// out the overlong forms, the surrogates and the values past U+10FFFF.
constexpr CodePoint CodePointOfUtf8(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, 1};
    if (lead < 0xC2 || lead > 0xF4) return {0xFFFD, 1};  // a continuation byte, or a lead of no character
    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    char32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if (i + k >= text.size()) return {0xFFFD, k};
        const auto next = static_cast<unsigned char>(text[i + k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return {0xFFFD, k};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

}  // namespace utf8_detail

// Whether text holds a surrogate outside a pair, which no UTF-8 can say: where the text
// must not change (a file's path), it is refused instead of written with U+FFFD.
constexpr bool HasLoneSurrogate(std::u16string_view text) {
    for (size_t i = 0; i < text.size();) {
        const utf8_detail::CodePoint c = utf8_detail::CodePointAt(text, i);
        if (c.value == 0xFFFD && text[i] != u'\uFFFD') return true;
        i += c.units;
    }
    return false;
}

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

// Writes UTF-8 text as UTF-16 at p and returns the end. One unit per byte always
// suffices. Unit is char16_t, or Windows' wchar_t.
template <typename Unit>
constexpr Unit* PutUtf16(Unit* p, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const utf8_detail::CodePoint c = utf8_detail::CodePointOfUtf8(text, i);
        i += c.units;
        if (c.value >= 0x10000) {  // a surrogate pair
            *p++ = Unit(0xD800 + ((c.value - 0x10000) >> 10));
            *p++ = Unit(0xDC00 + ((c.value - 0x10000) & 0x3FF));
        } else {
            *p++ = Unit(c.value);
        }
    }
    return p;
}

// The UTF-16 form of UTF-8 text; Utf16FromUtf8<wchar_t> gives a Windows wide string.
template <typename Unit = char16_t>
std::basic_string<Unit> Utf16FromUtf8(std::string_view text) {
    std::basic_string<Unit> out(text.size(), Unit{});
    out.resize(static_cast<size_t>(PutUtf16(out.data(), text) - out.data()));
    return out;
}
