#include <gtest/gtest.h>

#include "cli/args.h"

TEST(ParseDate, AcceptsEveryExistingDateOfTheRange) {
    struct Case { std::string_view text; uint16_t year, month, day; };
    for (Case c : {Case{"1901-01-01", 1901, 1, 1}, Case{"2050-12-31", 2050, 12, 31},
                   Case{"2000-02-29", 2000, 2, 29}, Case{"2017-02-11", 2017, 2, 11},
                   Case{"2017-04-30", 2017, 4, 30}}) {
        auto date = ParseDate(c.text);
        ASSERT_TRUE(date) << c.text;
        EXPECT_EQ(date->year, c.year) << c.text;
        EXPECT_EQ(date->month, c.month) << c.text;
        EXPECT_EQ(date->day, c.day) << c.text;
    }
}

TEST(ParseDate, RefusesDatesThatDoNotExistOrLieOutsideTheRange) {
    for (std::string_view text : {"2017-02-29", "1900-02-29", "2017-04-31", "2017-13-01",
                                  "2017-00-10", "2017-01-00", "1900-12-31", "2051-01-01",
                                  "0000-01-01", "9999-12-31"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
}

TEST(ParseDate, RefusesEveryOtherShape) {
    for (std::string_view text : {"", "2017", "2017-02", "2017-2-11", "2017-02-1", "20170211",
                                  "2017/02/11", "2017-02-11x", " 2017-02-11", "2017-02-11 ",
                                  "2017-02-11\n", "+017-02-11", "2017-+2-11", "2017-02--1",
                                  "2017-02-11-01", "２０１７-02-11"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
    EXPECT_FALSE(ParseDate(std::string_view("2017-02-1\0", 10)));
}

TEST(ParseMonth, TakesAMonthWithOrWithoutADay) {
    auto month = ParseMonth("2017-02");
    ASSERT_TRUE(month);
    EXPECT_EQ(month->year, 2017);
    EXPECT_EQ(month->month, 2);
    EXPECT_EQ(month->day, 0);
    auto day = ParseMonth("2050-12-31");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->month, 12);
    EXPECT_EQ(day->day, 31);
    for (std::string_view text : {"", "2017", "2017-13", "2017-00", "1900-12", "2051-01", "2017-2",
                                  "2017-02-", "2017-02-30", "2017-02-1", "2017-02x", "2017-02-11x"}) {
        EXPECT_FALSE(ParseMonth(text)) << text;
    }
}

// Small tables of options, as a command's.
constexpr OptionSpec JsonOption{.name = "--json"};
constexpr OptionSpec NoTenFastDaysOption{.name = "--no-ten-fast-days"};
constexpr OptionSpec LabelsOption{.name = "--labels", .argument = "classic|common"};
constexpr OptionSpec HelpOption{.name = "--help", .alias = "-h"};
constexpr OptionSpec JsonAndFastDays[] = {JsonOption, NoTenFastDaysOption, HelpOption};
constexpr OptionSpec JsonAndLabels[] = {JsonOption, LabelsOption, HelpOption};
constexpr OptionSpec JsonOnly[] = {JsonOption, HelpOption};
constexpr OptionSpec FastDaysOnly[] = {NoTenFastDaysOption, HelpOption};
constexpr OptionSpec HelpOnly[] = {HelpOption};

TEST(ParseCommandOptions, SortsOptionsAndOperands) {
    const std::string_view args[] = {"--no-ten-fast-days", "2017-02-11", "--json"};
    CommandOptions options;
    EXPECT_EQ(ParseCommandOptions("day", args, JsonAndFastDays, 1, options), "");
    EXPECT_TRUE(options.json);
    EXPECT_FALSE(options.tenFastDaysOn);
    EXPECT_FALSE(options.help);
    ASSERT_EQ(options.operands.size(), 1u);
    EXPECT_EQ(options.operands[0], "2017-02-11");
}

TEST(ParseCommandOptions, TakesTheLabelsInEitherForm) {
    struct Case {
        std::vector<std::string_view> args;
        DayLabels labels;
        std::string line;
    };
    const Case cases[] = {
        {{}, DayLabels::Classic, ""},
        {{"--labels", "common", "2017-02-11"}, DayLabels::Common, ""},
        {{"--labels=common"}, DayLabels::Common, ""},
        {{"--labels=common", "--labels", "classic"}, DayLabels::Classic, ""},
        {{"--labels"}, DayLabels::Classic, "day: option '--labels' needs a value"},
        {{"--labels="}, DayLabels::Classic, "day: bad labels ''; expected classic or common"},
        {{"--labels", "--json"}, DayLabels::Classic, "day: bad labels '--json'; expected classic or common"},
    };
    for (const Case& c : cases) {
        CommandOptions options;
        EXPECT_EQ(ParseCommandOptions("day", c.args, JsonAndLabels, 1, options), c.line);
        if (c.line.empty()) {
            EXPECT_EQ(options.labels, c.labels);
        }
    }
    CommandOptions options;
    const std::string_view labels[] = {"--labels", "common"};
    EXPECT_EQ(ParseCommandOptions("holidays", labels, HelpOnly, 1, options),
              "holidays: unknown option '--labels'; options are --help");
}

TEST(ParseCommandOptions, NamesTheArgumentItRefuses) {
    struct Case { std::vector<std::string_view> args; std::span<const OptionSpec> allowed; std::string line; };
    const Case cases[] = {
        {{"--bogus"}, JsonOnly, "day: unknown option '--bogus'; options are --json, --help"},
        {{"--json"}, FastDaysOnly,
         "day: unknown option '--json'; options are --no-ten-fast-days, --help"},
        {{"2017-02-11", "2017-02-12"}, JsonOnly,
         "day: unexpected argument '2017-02-12'; see 'veshtar day --help'"},
        {{"--", "-x", "-y"}, JsonOnly, "day: unexpected argument '-y'; see 'veshtar day --help'"},
        {{"-x\n"}, JsonOnly, "day: unknown option '-x?'; options are --json, --help"},
    };
    for (const Case& c : cases) {
        CommandOptions options;
        EXPECT_EQ(ParseCommandOptions("day", c.args, c.allowed, 1, options), c.line);
    }
}

// Every control character that a terminal acts on, and the Unicode line and paragraph
// separators, shows as one '?'; other text, Chinese and invalid bytes alike, stays.
TEST(Quoted, MasksEveryControlAndLineSeparator) {
    struct Case {
        std::string_view in, out;
    } cases[] = {
        {"a\tb\x1b[31m", "'a?b?[31m'"},           // C0
        {"a\x7f", "'a?'"},                        // DEL
        {"\xc2\x80x\xc2\x85\xc2\x9b" "2J\xc2\x9f", "'?x??2J?'"},  // C1: U+0080, NEL, CSI, U+009F
        {"\xe2\x80\xa8|\xe2\x80\xa9", "'?|?'"},   // U+2028, U+2029
        {"\xc2\xa0\xe2\x80\xa7\xe2\x80\xaa", "'\xc2\xa0\xe2\x80\xa7\xe2\x80\xaa'"},  // their neighbours
        {"日期\x85\xc2", "'日期\x85\xc2'"},       // a lone byte is no C1 character
    };
    for (const Case& c : cases) EXPECT_EQ(Quoted(c.in), c.out) << c.in;
}

TEST(BadArgumentLine, QuotesTheArgumentOnOneLine) {
    EXPECT_EQ(BadArgumentLine("day", "date", "2017-02-29\n", AcceptedDates),
              "day: bad date '2017-02-29?'; expected YYYY-MM-DD from 1901-01-01 to 2050-12-31");
}
