#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/ics_text.h"

namespace {

std::string Folded(std::string_view line) {
    std::string out;
    AppendFoldedLine(out, line);
    return out;
}

std::string Escaped(std::string_view text) {
    std::string out;
    AppendIcsText(out, text);
    return out;
}

// The physical lines of folded output, without their CR LF; fails on a bare LF or a
// missing final CR LF.
std::vector<std::string> PhysicalLines(const std::string& folded) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = folded.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(folded.substr(start, end - start));
        EXPECT_EQ(lines.back().find('\n'), std::string::npos);
    }
    EXPECT_EQ(start, folded.size()) << "the output must end in CR LF";
    return lines;
}

}  // namespace

TEST(AppendFoldedLine, KeepsALineOfUpTo75OctetsWhole) {
    EXPECT_EQ(Folded(""), "\r\n");
    EXPECT_EQ(Folded(std::string(75, 'a')), std::string(75, 'a') + "\r\n");
    EXPECT_EQ(Folded(std::string(76, 'a')), std::string(75, 'a') + "\r\n a\r\n");
    // Continuation lines hold 74 octets after their space.
    EXPECT_EQ(Folded(std::string(75 + 75, 'a')),
              std::string(75, 'a') + "\r\n " + std::string(74, 'a') + "\r\n a\r\n");
}

TEST(AppendFoldedLine, NeverSplitsACharacterThatStraddlesOctet75) {
    struct Case { size_t ascii; std::string_view character; size_t firstLine; };
    for (Case c : {Case{73, "中", 73},      // octets 74 to 76
                   Case{74, "中", 74},      // octets 75 to 77
                   Case{72, "中", 75},      // ends on octet 75: fits
                   Case{73, "😀", 73},      // four octets, 74 to 77
                   Case{72, "😀", 72},      // 73 to 76
                   Case{71, "😀", 75}}) {   // ends on octet 75: fits
        const std::string line = std::string(c.ascii, 'a') + std::string(c.character) + "z";
        const std::vector<std::string> lines = PhysicalLines(Folded(line));
        ASSERT_EQ(lines.size(), 2u) << c.ascii << " " << c.character;
        EXPECT_EQ(lines[0].size(), c.firstLine) << c.ascii << " " << c.character;
        EXPECT_EQ(lines[0] + lines[1].substr(1), line) << c.ascii << " " << c.character;
    }
}

TEST(AppendFoldedLine, UnfoldsToTheOriginalAtEveryOffset) {
    // Mixed widths: one, two, three and four octets a character.
    const std::string body = "SUMMARY:农历正月十五日、三元日之农历正月十五日、é😀十斋日 (9) ;,\\ 𠀀三伏日";
    for (size_t prefix = 0; prefix < 8; ++prefix) {
        std::string line = std::string(prefix, 'x');
        for (int i = 0; i < 4; ++i) line += body;
        const std::vector<std::string> lines = PhysicalLines(Folded(line));
        std::string unfolded;
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), MaxIcsLineOctets) << prefix << " line " << i;
            if (i == 0) {
                unfolded = lines[i];
                continue;
            }
            ASSERT_EQ(lines[i][0], ' ') << prefix << " line " << i;
            ASSERT_GT(lines[i].size(), 1u);
            EXPECT_NE(static_cast<unsigned char>(lines[i][1]) & 0xC0, 0x80) << "split character, line " << i;
            unfolded += lines[i].substr(1);
        }
        EXPECT_EQ(unfolded, line) << prefix;
    }
}

TEST(AppendIcsText, EscapesBackslashSemicolonCommaAndNewline) {
    struct Case { std::string_view text, escaped; };
    for (Case c : {Case{"\\", "\\\\"}, Case{";", "\\;"}, Case{",", "\\,"}, Case{"\n", "\\n"},
                   Case{"减寿,夺纪\n十斋日", "减寿\\,夺纪\\n十斋日"}, Case{"a\\n", "a\\\\n"},
                   Case{"key:value \"quoted\"\t", "key:value \"quoted\"\t"}}) {
        EXPECT_EQ(Escaped(c.text), c.escaped) << c.text;
    }
}
