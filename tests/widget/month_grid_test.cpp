#include <gtest/gtest.h>

#include <map>

#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "calendar/day_facts.h"
#include "rules/verdict.h"
#include "tests/widget/widget_fixture.h"
#include "widget/panels.h"

namespace {

struct GridCell {
    DrawnText number;
    DrawnText label;
};

class MonthGridTest : public WidgetTest {
protected:
    RecordingCanvas frame;

    // Draws the grid of the month and reads back each day's number and label.
    std::map<int, GridCell> DrawGrid(uint16_t year, uint16_t month, uint16_t day = 1) {
        ShowDate(year, month, day);
        frame = Draw([&](const MonthView& view, DrawList& list) { DrawMonthGrid(context, view, list); });
        std::map<int, GridCell> cells;
        const auto texts = frame.Texts();
        for (size_t i = 0; i + 1 < texts.size(); i += 2) {
            const int n = (texts[i].text[0] - u'0') * 10 + (texts[i].text[1] - u'0');
            cells[n] = GridCell{texts[i], texts[i + 1]};
        }
        return cells;
    }
};

TEST_F(MonthGridTest, RowsAndAnchors) {
    struct Case {
        uint16_t year, month;
        uint16_t gridTop;
        int lastDay;
        float firstX, lastX, lastY;
    };
    const Case cases[] = {
        {2017, 12, 160, 31, 156, 16, 310},  // Friday first, six rows
        {2018, 3, 170, 31, 128, 184, 290},  // Thursday first, five rows
        {2015, 2, 170, 28, 16, 184, 260},   // Sunday first, four rows
        {1901, 1, 170, 31, 72, 128, 290},   // Tuesday first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        const auto cells = DrawGrid(c.year, c.month);
        ASSERT_EQ(cells.size(), static_cast<size_t>(c.lastDay));
        EXPECT_EQ(cells.at(1).number.x, c.firstX);
        EXPECT_EQ(cells.at(1).number.y, static_cast<float>(c.gridTop));
        EXPECT_EQ(cells.at(c.lastDay).number.x, c.lastX);
        EXPECT_EQ(cells.at(c.lastDay).number.y, c.lastY);
        EXPECT_EQ(cells.at(c.lastDay).number.size, 14);
        EXPECT_FALSE(cells.at(c.lastDay).number.bold);
    }
}

TEST_F(MonthGridTest, LabelsTheirColoursAndPlaces) {
    struct Case {
        uint16_t year, month, day;
        const char16_t* label;
        Argb colour;
    };
    const Case cases[] = {
        {1901, 1, 1, u"元旦", 0xFFFF6969},
        {1901, 1, 2, u"十二", 0xFFFFFFFF},     // lunar 1900 month 11 day 12
        {1901, 1, 20, u"十二月", 0xFFFFFFFF},  // lunar 1900 month 12 day 1
        {2017, 7, 23, u"六月", 0xFFFFFFFF},    // the first day of the leap month
        {2019, 2, 4, u"立春", 0xFFD6F737},     // the term wins over 除夕
        {2020, 10, 1, u"国庆节", 0xFFFF6969},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.label));
        const auto cells = DrawGrid(c.year, c.month);
        const GridCell& cell = cells.at(c.day);
        EXPECT_EQ(cell.label.text, c.label);
        EXPECT_EQ(cell.label.colour, c.colour);
        EXPECT_EQ(cell.label.size, 9);
        EXPECT_FALSE(cell.label.bold);
        // A three-character label starts 4 pixels further left.
        const float shift = std::u16string_view(c.label).size() == 3 ? 6 : 2;
        EXPECT_EQ(cell.label.x, cell.number.x - shift);
        EXPECT_EQ(cell.label.y, cell.number.y + 16);
    }
}

// The labels setting changes the labels only: numbers, colours and places stay.
TEST_F(MonthGridTest, CommonLabelsInTheGrid) {
    struct Case {
        uint16_t year, month, day;
        const char16_t* classic;
        const char16_t* common;
    };
    const Case cases[] = {
        {2025, 7, 25, u"六月", u"闰六月"},
        {2025, 6, 25, u"六月", u"六月"},
        {2026, 1, 19, u"十二月", u"腊月"},
        {2026, 1, 26, u"初八", u"腊八"},
        {2026, 2, 10, u"廿三", u"小年"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        context.labels = DayLabels::Classic;
        const GridCell classic = DrawGrid(c.year, c.month).at(c.day);
        context.labels = DayLabels::Common;
        const GridCell common = DrawGrid(c.year, c.month).at(c.day);
        EXPECT_EQ(classic.label.text, c.classic);
        EXPECT_EQ(common.label.text, c.common);
        EXPECT_EQ(common.number.colour, classic.number.colour);
        EXPECT_EQ(common.number.x, classic.number.x);
        const float shift = std::u16string_view(c.common).size() == 3 ? 6 : 2;
        EXPECT_EQ(common.label.x, common.number.x - shift);
    }
}

// The ops of the image in the frame, in order, with their places in the frame's ops.
std::vector<std::pair<size_t, ImageOp>> ImagesOf(const RecordingCanvas& frame, SkinImageId image) {
    std::vector<std::pair<size_t, ImageOp>> found;
    for (size_t i = 0; i < frame.ops.size(); ++i) {
        const auto* op = std::get_if<ImageOp>(&frame.ops[i]);
        if (op && op->image == image) found.emplace_back(i, *op);
    }
    return found;
}

TEST_F(MonthGridTest, HighlightOverTheDisplayedDayOnly) {
    DrawGrid(2017, 12, 31);
    const auto highlights = ImagesOf(frame, context.dayHighlight.image);
    ASSERT_EQ(highlights.size(), 1u);
    const auto [highlight, image] = highlights[0];
    EXPECT_EQ(image.src, (ImageRect{0, 0, 48, 48}));
    EXPECT_EQ(image.dst, (ImageRect{10, 308, 48, 48}));
    // Over the day's number, under its label.
    EXPECT_EQ(std::get<TextOp>(frame.ops[highlight - 1]).text, u"31");
    EXPECT_EQ(std::get<TextOp>(frame.ops[highlight + 1]).style, TextStyle::plain9);
}

TEST_F(MonthGridTest, NoHighlightWhenTheMonthLacksTheDisplayedDay) {
    DrawGrid(2018, 2, 31);
    EXPECT_TRUE(ImagesOf(frame, context.dayHighlight.image).empty());
}

// Every day whose total is above 6 has its number on a chip, drawn just before it
// (so under the highlight), 3 left of and 2 above its anchor, in both row layouts;
// no other day has one.
TEST_F(MonthGridTest, ChipsBehindTheMostSevereDaysOnly) {
    struct Case {
        uint16_t year, month, day;  // the displayed day carries the highlight
    };
    for (Case c : {Case{1901, 8, 3}, Case{1902, 8, 20}}) {
        SCOPED_TRACE(c.month);
        const auto cells = DrawGrid(c.year, c.month, c.day);
        int severest = 0;
        for (const auto& [day, cell] : cells) {
            const Verdict verdict = Evaluate(FactsOf(SolarDate{c.year, c.month, static_cast<uint16_t>(day)}), {true});
            severest += verdict.total > 6;
        }
        const auto chips = ImagesOf(frame, SkinImageId::severityChip);
        ASSERT_GT(severest, 0);
        ASSERT_EQ(chips.size(), static_cast<size_t>(severest));
        for (const auto& [index, chip] : chips) {
            const auto& number = std::get<TextOp>(frame.ops[index + 1]);
            EXPECT_EQ(number.colour, 0xFF000000u);
            EXPECT_EQ(chip.src, (ImageRect{0, 0, 22, 16}));
            EXPECT_EQ(chip.dst, (ImageRect{static_cast<int32_t>(number.x) - 3, static_cast<int32_t>(number.y) - 2, 22, 16}));
        }
    }
    // 3 August 1901 is of the highest class: its chip lies under its highlight.
    DrawGrid(1901, 8, 3);
    EXPECT_LT(ImagesOf(frame, SkinImageId::severityChip)[0].first, ImagesOf(frame, context.dayHighlight.image)[0].first);
}

// Today's cell keeps a ring of its own while another day is displayed, drawn before
// its number; on today itself the highlight alone marks it.
TEST_F(MonthGridTest, TodayRingedWhileAnotherDayIsDisplayed) {
    context.clockYear = 2026;
    context.clockMonth = 12;
    context.clockDay = 18;
    const auto cells = DrawGrid(2026, 12, 5);
    const auto rings = ImagesOf(frame, SkinImageId::todayRing);
    ASSERT_EQ(rings.size(), 1u);
    const GridCell& today = cells.at(18);
    EXPECT_EQ(rings[0].second.dst, (ImageRect{static_cast<int32_t>(today.number.x) - 6,
                                              static_cast<int32_t>(today.number.y) - 2, 32, 32}));
    EXPECT_EQ(std::get<TextOp>(frame.ops[rings[0].first + 1]).text, u"18");
    EXPECT_EQ(ImagesOf(frame, context.dayHighlight.image).size(), 1u);

    DrawGrid(2026, 12, 18);
    EXPECT_TRUE(ImagesOf(frame, SkinImageId::todayRing).empty());
    DrawGrid(2026, 11, 18);  // another month: today is not in the grid
    EXPECT_TRUE(ImagesOf(frame, SkinImageId::todayRing).empty());
}

// Each number is coloured by its day's total: 0 white to 6 red, 7 or more black.
TEST_F(MonthGridTest, NumbersTakeTheColourOfTheirDaysTotal) {
    const Argb colours[8] = {0xFFFFFFFF, 0xFF00FF80, 0xFF0080FF, 0xFFA953FF,
                             0xFFFF80C0, 0xFFFF8040, 0xFFFF0000, 0xFF000000};
    for (uint16_t month : {2, 3, 6, 11}) {
        const auto cells = DrawGrid(2018, month);
        for (const auto& [day, cell] : cells) {
            const Verdict verdict = Evaluate(FactsOf({2018, month, uint16_t(day)}));
            EXPECT_EQ(cell.number.colour, colours[verdict.severityClass]) << month << "-" << day;
        }
    }
}

}  // namespace
