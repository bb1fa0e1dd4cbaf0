#include "calendar/utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

TEST(Utf8, EncodesEveryLengthJoinsSurrogatePairsAndReplacesLoneSurrogates) {
    EXPECT_EQ(ToUtf8(u"a\u00e9十\U00020000"), "a\xC3\xA9\xE5\x8D\x81\xF0\xA0\x80\x80");
    EXPECT_EQ(ToUtf8(std::u16string_view(u"\xD800x\xDC00", 3)), "\xEF\xBF\xBDx\xEF\xBF\xBD");
    EXPECT_EQ(ToUtf8(std::u16string_view(u"十\xD800", 2)), "十\xEF\xBF\xBD");
    EXPECT_EQ(Utf8Size(u"a\u00e9十\U00020000"), 10u);
    std::string out = "x";
    AppendUtf8(out, u"");
    EXPECT_EQ(out, "x");
}

// Each ill-formed part of UTF-8 is one U+FFFD: a stray or unknown byte, a sequence cut
// short (its start, however long), and an overlong form, a surrogate or a value past
// U+10FFFF, whose second byte is already out of range.
TEST(Utf8, DecodesToUtf16WithOneReplacementForEachIllFormedPart) {
    const struct {
        std::string_view utf8;
        std::u16string_view utf16;
    } cases[] = {
        {"", u""},
        {"a\xC3\xA9\xE5\x8D\x81\xF0\xA0\x80\x80", u"a\u00e9\u5341\U00020000"},
        {"\xEF\xBF\xBD\xF4\x8F\xBF\xBF", u"\uFFFD\U0010FFFF"},
        {"\x80x\xBF", u"\uFFFDx\uFFFD"},
        {"\xC0\xAF\xC1\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},              // overlong, two bytes
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},                        // overlong, three
        {"\xED\xA0\x80\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // surrogates
        {"\xF4\x90\x80\x80\xF5\xFF", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xE5\x8D", u"\uFFFD"},                                         // cut short at the end
        {"\xF0\xA0\x80x\xE5\x8D\xE5\x8D\x81", u"\uFFFDx\uFFFD\u5341"},  // and inside
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
    // A lone surrogate leaves as U+FFFD and comes back as it.
    EXPECT_EQ(Utf16FromUtf8(ToUtf8(std::u16string_view(u"\xDC00\u5341", 2))), u"\uFFFD\u5341");
}

// Decoding works in constant expressions too, as the tables' encoding does.
constexpr std::array<char16_t, 3> Decoded = [] {
    std::array<char16_t, 3> out{};
    PutUtf16(out.data(), "\xE5\x8D\x81\xF0\xA0\x80\x80");
    return out;
}();
static_assert(Decoded == std::array<char16_t, 3>{u'\u5341', 0xD840, 0xDC00});

TEST(Utf8, FindsLoneSurrogates) {
    const struct {
        std::u16string_view text;
        bool lone;
    } cases[] = {
        {u"", false},
        {u"a\u5341\U00020000\uFFFD", false},
        {std::u16string_view(u"\xD800", 1), true},                 // a high one at the end
        {std::u16string_view(u"\xD800x", 2), true},                // before no low one
        {std::u16string_view(u"x\xDC00", 2), true},                // a low one alone
        {std::u16string_view(u"\xDC00\xD800", 2), true},           // a pair the wrong way round
        {std::u16string_view(u"\xD800\xD800\xDC00", 3), true},     // a high one before a pair
    };
    for (const auto& c : cases) EXPECT_EQ(HasLoneSurrogate(c.text), c.lone) << ToUtf8(c.text);
}
