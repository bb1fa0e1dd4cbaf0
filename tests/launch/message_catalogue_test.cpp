#include "platform/launch/message_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "widget/settings.h"

#ifdef _WIN32
#include "platform/launch/chinese_catalogue.h"
#endif

namespace {

// The Chinese catalogue as the programs read it: built into the Windows ones, the
// build's veshtar.mo for the Linux ones.
std::string Catalogue() {
#ifdef _WIN32
    return std::string(ChineseCatalogue());
#else
    std::ifstream file(VESHTAR_TEST_CATALOGUE, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
#endif
}

TEST(MessageCatalogue, FindsEachMessageFromFirstToLastAndNothingElse) {
    const std::string catalogue = Catalogue();
    ASSERT_GT(catalogue.size(), 28u);
    EXPECT_EQ(LookUpMessage(catalogue, "Usage:"), "用法:");
    EXPECT_EQ(LookUpMessage(catalogue, "%s: unknown option %s; options are %s"), "%s: 未知选项 %s; 可用的选项为 %s");
    EXPECT_EQ(LookUpMessage(catalogue, "Dates: YYYY-MM-DD from 1901-01-01 to 2050-12-31.\n"),
              "日期: YYYY-MM-DD, 从 1901-01-01 到 2050-12-31。\n");
    // A message whose start is another's, one before the first and one after the last.
    EXPECT_EQ(LookUpMessage(catalogue, "Usage"), std::nullopt);
    EXPECT_EQ(LookUpMessage(catalogue, "Usage: "), std::nullopt);
    EXPECT_EQ(LookUpMessage(catalogue, "\x01"), std::nullopt);
    EXPECT_EQ(LookUpMessage(catalogue, "\xff"), std::nullopt);
    // The header, whose msgid is empty, is no message.
    EXPECT_EQ(LookUpMessage(catalogue, ""), std::nullopt);
    const std::string_view found = *LookUpMessage(catalogue, "Usage:");
    EXPECT_EQ(found.data()[found.size()], '\0');
}

TEST(MessageCatalogue, TakesACutOrForeignFileForAnEmptyOne) {
    const std::string catalogue = Catalogue();
    for (size_t size : {size_t{0}, size_t{3}, size_t{20}, catalogue.size() / 2, catalogue.size() - 1}) {
        const std::optional<std::string_view> found = LookUpMessage(std::string_view(catalogue).substr(0, size), "Usage:");
        EXPECT_TRUE(!found || *found == "用法:") << size;
    }
    std::string foreign = catalogue;
    foreign[0] = '\x95';  // the other byte order's magic
    foreign[3] = '\xde';
    EXPECT_EQ(LookUpMessage(foreign, "Usage:"), std::nullopt);
}

// A warning made where no catalogue is known reads in Chinese piece by piece, the
// values where the translation puts them, the path as it is.
TEST(MessageCatalogue, ASettingsWarningTurnsChineseWithItsValuesInPlace) {
    const std::string catalogue = Catalogue();
    const Message warning = SettingsWarning("settings.ini", ParseSettings("[widget]\nholidays = yes\n"));
    std::string text;
    for (const Message::Piece& piece : warning.pieces)
        text += Filled(LookUpMessage(catalogue, piece.pattern).value_or(piece.pattern), piece.values);
    EXPECT_EQ(text, "settings.ini:2: holidays 的值 \"yes\" 有误(应为 true 或 false); 有误的值保持默认");
}

}  // namespace
