#include <gtest/gtest.h>

#include <string>

#include "calendar/static_text.h"
#include "calendar/utf8.h"

namespace {
constexpr std::u16string_view Parts[] = {u"正月", u"", u"十一月"};
constexpr auto Table = MakeTextTable<3, [](size_t i) { return Parts[i]; }>();
constexpr auto Composed = MakeTextTable<3, [](size_t i) {
    TextBuilder<8> text;
    text << u"农历" << Parts[i] << u"日";
    return text;
}>();
}  // namespace

// Both forms of every entry say the same, whatever the lengths around it.
TEST(StaticText, TablesHoldEachTextInBothForms) {
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Table[i], Parts[i]);
        EXPECT_EQ(Table[i].utf8(), ToUtf8(Parts[i]));
        EXPECT_EQ(Composed[i].utf8(), "农历" + ToUtf8(Parts[i]) + "日");
    }
    EXPECT_TRUE(Table[1].empty());
    EXPECT_EQ(Text<u"三辛日">.utf8(), "三辛日");
    EXPECT_EQ(Text<u"三辛日">, u"三辛日");
}
