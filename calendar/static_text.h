// Texts compiled into the program, each in both the core's UTF-16 and in UTF-8, so that
// the widget draws one form and the command line copies the other, and nothing is
// converted while a day is evaluated or written. A static text holds no control
// character, quote, backslash or lone surrogate (the compiler checks), so every
// writer, JSON's included, copies its bytes as they are.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calendar/utf8.h"

// Plain pointers and lengths, so that a record holding static texts (a verdict's hits)
// costs nothing to create before it is filled. StaticText{} is the empty text.
struct StaticText {
    const char16_t* units;
    const char* bytes;
    uint32_t unitCount;
    uint32_t byteCount;

    constexpr std::u16string_view utf16() const { return {units, unitCount}; }
    constexpr std::string_view utf8() const { return {bytes, byteCount}; }
    constexpr bool empty() const { return unitCount == 0; }
    constexpr operator std::u16string_view() const { return utf16(); }
    friend constexpr bool operator==(const StaticText& text, std::u16string_view other) {
        return text.utf16() == other;
    }
};

namespace static_text_detail {

constexpr bool IsPlain(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x20 || c == 0x7F || c == u'"' || c == u'\\') return false;
        if (utf8_detail::IsLowSurrogate(c)) return false;
        if (utf8_detail::IsHighSurrogate(c)) {
            if (i + 1 == text.size() || !utf8_detail::IsLowSurrogate(text[i + 1])) return false;
            ++i;
        }
    }
    return true;
}

template <size_t N>
struct Literal {
    char16_t units[N];
    constexpr Literal(const char16_t (&text)[N]) {
        for (size_t i = 0; i < N; ++i) units[i] = text[i];
    }
    constexpr std::u16string_view View() const { return {units, N - 1}; }
};

template <Literal S>
struct Utf8Of {
    static_assert(IsPlain(S.View()), "a static text holds no control character, quote or backslash");
    static constexpr size_t size = Utf8Size(S.View());
    static constexpr std::array<char, size + 1> bytes = [] {
        std::array<char, size + 1> out{};
        PutUtf8(out.data(), S.View());
        return out;
    }();
};

}  // namespace static_text_detail

// Text<u"三辛日">: a literal in both forms, converted by the compiler.
template <static_text_detail::Literal S>
inline constexpr StaticText Text{S.units, static_text_detail::Utf8Of<S>::bytes.data(), uint32_t(S.View().size()),
                                 uint32_t(static_text_detail::Utf8Of<S>::size)};

// A text put together at compile time from parts, for the tables of composed names.
template <size_t Capacity>
struct TextBuilder {
    std::array<char16_t, Capacity> units{};
    size_t size = 0;

    constexpr TextBuilder& operator<<(std::u16string_view part) {
        for (char16_t c : part) units[size++] = c;  // past the capacity: not a constant expression
        return *this;
    }
    constexpr operator std::u16string_view() const { return {units.data(), size}; }
};

// Count texts held in one block per form; entry i is StaticText.
template <size_t Count, size_t Units, size_t Bytes>
struct TextTable {
    std::array<char16_t, Units> units{};
    std::array<char, Bytes> bytes{};
    std::array<uint32_t, Count + 1> unitStart{};
    std::array<uint32_t, Count + 1> byteStart{};

    static constexpr size_t size() { return Count; }
    constexpr StaticText operator[](size_t i) const {
        return {units.data() + unitStart[i], bytes.data() + byteStart[i], unitStart[i + 1] - unitStart[i],
                byteStart[i + 1] - byteStart[i]};
    }
};

// The table of the texts Make(0) .. Make(Count - 1); Make returns anything that
// converts to std::u16string_view (a view of a literal, a TextBuilder).
template <size_t Count, auto Make>
constexpr auto MakeTextTable() {
    constexpr std::array<size_t, 3> sizes = [] {
        std::array<size_t, 3> total{0, 0, 1};  // units, bytes, all plain
        for (size_t i = 0; i < Count; ++i) {
            const auto text = Make(i);
            const std::u16string_view view = text;
            total[0] += view.size();
            total[1] += Utf8Size(view);
            if (!static_text_detail::IsPlain(view)) total[2] = 0;
        }
        return total;
    }();
    static_assert(sizes[2] == 1, "a static text holds no control character, quote or backslash");
    TextTable<Count, sizes[0] + 1, sizes[1] + 1> table{};
    size_t units = 0, bytes = 0;
    for (size_t i = 0; i < Count; ++i) {
        const auto text = Make(i);
        const std::u16string_view view = text;
        table.unitStart[i] = uint32_t(units);
        table.byteStart[i] = uint32_t(bytes);
        for (char16_t c : view) table.units[units++] = c;
        bytes = size_t(PutUtf8(table.bytes.data() + bytes, view) - table.bytes.data());
    }
    table.unitStart[Count] = uint32_t(units);
    table.byteStart[Count] = uint32_t(bytes);
    return table;
}
