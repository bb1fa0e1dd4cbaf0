#include <gtest/gtest.h>

#include <map>

#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "calendar/day_facts.h"
#include "rules/verdict.h"
#include "tests/widget/widget_fixture.h"
#include "ui/panels.h"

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

TEST_F(MonthGridTest, HighlightOverTheDisplayedDayOnly) {
    DrawGrid(2017, 12, 31);
    const auto images = frame.Images();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image, context.dayHighlight.image);
    EXPECT_EQ(images[0].src, (ImageRect{0, 0, 48, 48}));
    EXPECT_EQ(images[0].dst, (ImageRect{10, 308, 48, 48}));
    // Over the day's number, under its label.
    size_t highlight = 0;
    while (!std::holds_alternative<ImageOp>(frame.ops[highlight])) ++highlight;
    EXPECT_EQ(std::get<TextOp>(frame.ops[highlight - 1]).text, u"31");
    EXPECT_EQ(std::get<TextOp>(frame.ops[highlight + 1]).style, TextStyle::plain9);
}

TEST_F(MonthGridTest, NoHighlightWhenTheMonthLacksTheDisplayedDay) {
    DrawGrid(2018, 2, 31);
    EXPECT_TRUE(frame.Images().empty());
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
