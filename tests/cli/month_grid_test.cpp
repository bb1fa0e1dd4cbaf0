#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "calendar/gregorian.h"
#include "cli/month_grid.h"

namespace {

std::string Grid(uint16_t year, uint16_t month, uint16_t markedDay, bool colour,
                 int32_t tenFastDaysOn = 1) {
    std::string out;
    AppendMonthGrid(out, year, month, markedDay, colour, RuleOptions{tenFastDaysOn == 1});
    return out;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Token {
    int column;  // terminal column where it starts
    int width;
    std::string text;
};

// The blank-separated words of a plain line with their terminal columns: three-byte
// UTF-8 sequences (the Chinese characters) take two columns, ASCII one.
std::vector<Token> Tokens(const std::string& line) {
    std::vector<Token> tokens;
    int column = 0;
    bool inWord = false;
    for (size_t i = 0; i < line.size();) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        size_t bytes = c < 0x80 ? 1 : c >= 0xE0 ? 3 : 2;
        int width = bytes == 3 ? 2 : 1;
        if (c == ' ') {
            inWord = false;
        } else {
            if (!inWord) tokens.push_back({column, 0, ""});
            inWord = true;
            tokens.back().text.append(line, i, bytes);
            tokens.back().width += width;
        }
        column += width;
        i += bytes;
    }
    return tokens;
}

}  // namespace

// December 2017: six weeks from a Friday, three-character labels (十一月, 平安夜, 圣诞节)
// next to two-character ones, and a marked day in the last row's first cell.
TEST(AppendMonthGrid, LinesDayNumbersAndLabelsUpUnderTheirWeekdays) {
    std::vector<std::string> lines = Lines(Grid(2017, 12, 31, false));
    ASSERT_EQ(lines.size(), 2u + 2 * 6 + 1);
    EXPECT_EQ(lines[0].find_first_not_of(' '), 23u);
    EXPECT_EQ(lines[0].substr(23), "2017年12月");

    std::vector<Token> header = Tokens(lines[1]);
    ASSERT_EQ(header.size(), 7u);
    const int firstWeekday = WeekdayOf(2017, 12, 1);
    int day = 1;
    for (size_t row = 0; row < 6; ++row) {
        std::vector<Token> numbers = Tokens(lines[2 + 2 * row]);
        std::vector<Token> labels = Tokens(lines[3 + 2 * row]);
        ASSERT_EQ(numbers.size(), labels.size()) << "row " << row;
        for (size_t i = 0; i < numbers.size(); ++i, ++day) {
            const Token& head = header[(firstWeekday + day - 1) % 7];
            Token number = numbers[i];
            if (number.text.front() == '[') {
                EXPECT_EQ(day, 31);
                EXPECT_EQ(number.text.back(), ']');
                number = {number.column + 1, 2, number.text.substr(1, 2)};
            }
            EXPECT_EQ(number.column, head.column) << "day " << day;
            EXPECT_EQ(std::stoi(number.text), day);
            // A label is centred under its number, whatever its length.
            EXPECT_EQ(2 * labels[i].column + labels[i].width, 2 * head.column + 2)
                << "day " << day << " " << labels[i].text;
        }
    }
    EXPECT_EQ(day, 32);
    EXPECT_EQ(lines.back(), "等级 白0 绿1 蓝2 紫3 粉4 橙5 红6 黑7+");
}

TEST(AppendMonthGrid, ColoursNumbersBySeverityAndLabelsByKind) {
    std::string february = Grid(2017, 2, 11, true);
    // 11 February 2017 totals 9: black, on light grey to stay visible; the marker
    // brackets are uncoloured.
    EXPECT_NE(february.find("[\x1b[38;2;0;0;0;48;2;211;211;211m11\x1b[0m]"), std::string::npos);
    EXPECT_NE(february.find("\x1b[38;2;255;105;105m元宵节\x1b[0m"), std::string::npos);
    EXPECT_NE(february.find("\x1b[38;2;255;105;105m情人节\x1b[0m"), std::string::npos);
    EXPECT_NE(february.find("\x1b[38;2;214;247;55m立春\x1b[0m"), std::string::npos);
    EXPECT_NE(february.find("\x1b[38;2;255;255;255m初五\x1b[0m"), std::string::npos);
    EXPECT_NE(february.find("\x1b[38;2;255;105;105m日\x1b[0m"), std::string::npos);
    EXPECT_NE(february.find("\x1b[38;2;14;245;95m六\x1b[0m"), std::string::npos);
    EXPECT_NE(february.find("\x1b[38;2;169;83;255m紫3\x1b[0m"), std::string::npos);

    // 7 February 2017 totals 0: white in the widget, the terminal's own colour here
    // so that it shows on a light terminal; so is 白0 in the legend.
    EXPECT_NE(february.find(" 07 "), std::string::npos);
    EXPECT_NE(february.find(" 白0 "), std::string::npos);
    EXPECT_EQ(february.find("255;255;255m07"), std::string::npos);

    // 1 August 2017 totals 5 (orange).
    EXPECT_NE(Grid(2017, 8, 0, true).find("\x1b[38;2;255;128;64m01\x1b[0m"), std::string::npos);

    EXPECT_EQ(Grid(2017, 2, 11, false).find('\x1b'), std::string::npos);
}

TEST(AppendMonthGrid, LeavesTheTenFastDaysOutWhenAsked) {
    // 20 February 2017 (lunar 正月廿四) falls under 十斋日 alone: green with it, in the
    // terminal's own colour without it, and the legend says that the fast days are left out.
    std::string with = Grid(2017, 2, 0, true, 1);
    std::string without = Grid(2017, 2, 0, true, 0);
    EXPECT_NE(with.find("\x1b[38;2;0;255;128m20\x1b[0m"), std::string::npos);
    EXPECT_NE(without.find(" 20 "), std::string::npos);
    EXPECT_EQ(with.find("十斋日不计"), std::string::npos);
    EXPECT_NE(without.find("十斋日不计"), std::string::npos);
}
