#include <gtest/gtest.h>

#include "cli/json_writer.h"
#include "cli/utf8.h"

namespace {

std::string JsonString(std::u16string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

}  // namespace

TEST(AppendJsonString, EscapesWhatJsonRequiresAndKeepsChineseAsUtf8) {
    EXPECT_EQ(JsonString(u"减寿,夺纪"), "\"减寿,夺纪\"");
    EXPECT_EQ(JsonString(u"a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(JsonString(u"\n\t\r\b\f"), "\"\\n\\t\\r\\b\\f\"");
    EXPECT_EQ(JsonString(std::u16string_view(u"\0\x01\x1f", 3)), "\"\\u0000\\u0001\\u001f\"");
    EXPECT_EQ(JsonString(u""), "\"\"");
    EXPECT_EQ(JsonString(u"/\x7f"), "\"/\x7f\"");
    // Two- and four-byte forms, and a lone surrogate between Chinese characters.
    EXPECT_EQ(JsonString(u"\u00e9\U00020000"), "\"\xC3\xA9\xF0\xA0\x80\x80\"");
    EXPECT_EQ(JsonString(std::u16string_view(u"十\xD800五", 3)), "\"十\xEF\xBF\xBD五\"");
}

TEST(AppendUtf8, EncodesSurrogatePairsAndReplacesLoneSurrogates) {
    std::string out;
    AppendUtf8(out, u"\U00020000");
    EXPECT_EQ(out, "\xF0\xA0\x80\x80");
    out.clear();
    AppendUtf8(out, std::u16string_view(u"\xD800x\xDC00", 3));
    EXPECT_EQ(out, "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

TEST(DisplayWidth, CountsChineseAndFullWidthFormsAsTwoColumns) {
    EXPECT_EQ(DisplayWidth(u"11"), 2);
    EXPECT_EQ(DisplayWidth(u"元宵节"), 6);
    EXPECT_EQ(DisplayWidth(u"[11]十五"), 8);
    EXPECT_EQ(DisplayWidth(u"切记！"), 6);
}
