#include <gtest/gtest.h>

#include "tests/widget/widget_fixture.h"
#include "widget/panels.h"

namespace {

class PanelsTest : public WidgetTest {
protected:
    RecordingCanvas TodayPanel() {
        return Draw([&](const MonthView& view, DrawList& frame) {
            DrawTodayDate(view, frame);
            DrawClock(context, frame);
            DrawTodayDetails(context, view, measure, frame);
        });
    }
    RecordingCanvas measure;
    template <typename Step>
    static RecordingCanvas Ops(Step step) {
        DrawList frame;
        step(frame);
        return RecordingCanvas(frame);
    }
};

void ExpectText(const RecordingCanvas& frame, std::u16string_view text, float x, float y, int size, bool bold,
                Argb colour) {
    const auto drawn = frame.FindText(text);
    ASSERT_TRUE(drawn) << Utf8(text);
    EXPECT_EQ(drawn->x, x);
    EXPECT_EQ(drawn->y, y);
    EXPECT_EQ(drawn->size, size);
    EXPECT_EQ(drawn->bold, bold);
    EXPECT_EQ(drawn->colour, colour);
}

TEST_F(PanelsTest, TodayPanelDateWeekdayAndClock) {
    host.now = LocalTime{2018, 3, 31, 9, 5, 7};
    ConstructAppContext(context, host.now, 1920);
    const RecordingCanvas frame = TodayPanel();
    ExpectText(frame, u"2018年03月31日 ", 17, 15, 15, false, 0xFFFFFFFF);
    ExpectText(frame, u"星期六", 135, 14, 15, false, 0xFFFFFFFF);
    ExpectText(frame, u"09:05:07", 22, 30, 35, true, 0xFFA8E8F8);
}

// The lunar line spreads as the month text grows: year, month and day texts at
// 35 - 7n, 105 - 7n and 120 + 7n for a month text of n characters.
TEST_F(PanelsTest, LunarLineFollowsTheMonthTextsLength) {
    struct Case {
        uint16_t year, month, day;
        const char16_t* monthText;
        const char16_t* yearText;
        float yearX, monthX, dayX;
    };
    const Case cases[] = {
        {1901, 1, 1, u"十一月小", u"庚子鼠年", 7, 77, 148},   // lunar 1900, eleventh month: 29 days
        {2018, 3, 31, u"二月大", u"戊戌狗年", 14, 84, 141},
        {2017, 7, 23, u"闰六月大", u"丁酉鸡年", 7, 77, 148},  // first day of a leap month
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        ShowDate(c.year, c.month, c.day);
        const RecordingCanvas frame = TodayPanel();
        ExpectText(frame, c.monthText, c.monthX, 65, 14, false, 0xFFFFFFFF);
        ExpectText(frame, c.yearText, c.yearX, 65, 14, false, 0xFFFFFFFF);
        // The day text is the sexagenary day, drawn right after the year text.
        const auto texts = frame.Texts();
        bool foundDay = false;
        for (size_t i = 0; i + 1 < texts.size(); ++i) {
            if (texts[i].text != c.yearText) continue;
            EXPECT_EQ(texts[i + 1].x, c.dayX);
            EXPECT_EQ(texts[i + 1].text.back(), u'日');
            foundDay = true;
        }
        EXPECT_TRUE(foundDay);
    }
}

// A day past the month's end, shown after a month step, reads as the day it counts on
// to: with the month grid, which holds no cell of it, and without.
TEST_F(PanelsTest, DayPastTheMonthsEndReadsAsTheDayItCountsOnTo) {
    for (const bool mainShown : {true, false}) {
        SCOPED_TRACE(mainShown ? "main panel shown" : "main panel hidden");
        context.mainPanelVisible = mainShown;
        ShowDate(2018, 3, 3);
        const std::vector<DrawnText> march = TodayPanel().Texts();
        ShowDate(2018, 2, 31);
        const std::vector<DrawnText> february = TodayPanel().Texts();
        ASSERT_EQ(february.size(), march.size());
        EXPECT_EQ(february[0].text, u"2018年02月31日 ");
        for (size_t i = 1; i < march.size(); ++i) EXPECT_EQ(february[i].text, march[i].text) << i;
    }
}

TEST_F(PanelsTest, HitListOnlyWhileItsPanelIsShown) {
    context.hitPanelVisible = false;
    const RecordingCanvas frame = TodayPanel();
    for (const DrawnText& text : frame.Texts()) EXPECT_NE(text.text.substr(0, 1), u"●");

    context.hitPanelVisible = true;
    const std::vector<RuleHit> hits = MonthViewOf(context).displayedHits;
    ASSERT_FALSE(hits.empty());  // lunar 2/15 is a fast day
    const RecordingCanvas shown = TodayPanel();
    // The date line, the weekday and the clock, then the hit list at once.
    std::u16string firstLine = u"●";
    firstLine += hits[0].name.utf16();
    EXPECT_EQ(shown.Texts()[3].text.rfind(firstLine, 0), 0u);
}

TEST_F(PanelsTest, LinkCaptionIsDrawnLastAndCentredBetweenTheArrows) {
    struct Case {
        int32_t index;
        float x;
    };
    // 24 + (166 - width) / 2, rounded down, with the fake's 13 pixels a Chinese character
    // and 6.5 a Latin letter: 3 Chinese characters at 87 and 8 at 55, as counting them
    // put them; "Corvan博士讲养生" (104 wide) at 55 and "Veshtar" (45.5) at 84, where
    // counting characters put them at 35 and 61.
    const Case cases[] = {{0, 87}, {1, 55}, {7, 55}, {5, 84}};
    for (const Case& c : cases) {
        context.linkIndex = c.index;
        const RecordingCanvas frame = TodayPanel();
        const DrawnText last = frame.Texts().back();
        EXPECT_EQ(last.text, context.links[c.index].caption);
        EXPECT_EQ(last.x, c.x) << c.index;
        EXPECT_EQ(last.y, 84.0f);
        EXPECT_EQ(last.size, 13);
        EXPECT_FALSE(last.bold);
    }
}

TEST_F(PanelsTest, LinkCaptionColourFollowsTheHover) {
    struct Case {
        bool hover;
        Argb colour;
    };
    const Case cases[] = {{false, 0xFFFFFFFF}, {true, 0xFFFF0000}};
    for (const Case& c : cases) {
        context.linkHover = c.hover;
        const RecordingCanvas frame = Ops([&](DrawList& list) { DrawLinkCaption(context, measure, list); });
        ASSERT_EQ(frame.Texts().size(), 1u) << c.hover;
        EXPECT_EQ(frame.Texts()[0].colour, c.colour);
    }
}

TEST_F(PanelsTest, MonthCaptionAndWeekdayHeader) {
    ShowDate(1901, 2, 28);
    const RecordingCanvas frame = Ops([&](DrawList& list) {
        DrawMonthCaption(context, list);
        DrawWeekdayHeader(context, list);
    });
    const auto texts = frame.Texts();
    ASSERT_EQ(texts.size(), 9u);
    ExpectText(frame, u"1901年", 35, 114, 14, false, 0xFFFFFFFF);
    ExpectText(frame, u"02月", 116, 114, 14, false, 0xFFFFFFFF);
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(texts[2 + c].x, 16.0f + 28 * c);
        EXPECT_EQ(texts[2 + c].y, 139.0f);
        EXPECT_EQ(texts[2 + c].size, 14);
    }
}

// The heads follow their days: 日 red and 六 green wherever the week puts them.
TEST_F(PanelsTest, WeekdayHeaderFromSundayOrMonday) {
    struct Case {
        WeekStart start;
        const char16_t* heads[7];
        Argb colours[7];
    };
    constexpr Argb W = 0xFFFFFFFF, Red = 0xFFFF6969, Green = 0xFF0EF55F;
    const Case cases[] = {
        {WeekStart::Sunday, {u"日", u"一", u"二", u"三", u"四", u"五", u"六"}, {Red, W, W, W, W, W, Green}},
        {WeekStart::Monday, {u"一", u"二", u"三", u"四", u"五", u"六", u"日"}, {W, W, W, W, W, Green, Red}},
    };
    for (const Case& c : cases) {
        context.weekStart = c.start;
        const auto texts = Ops([&](DrawList& list) { DrawWeekdayHeader(context, list); }).Texts();
        ASSERT_EQ(texts.size(), 7u);
        for (int column = 0; column < 7; ++column) {
            SCOPED_TRACE(column);
            EXPECT_EQ(texts[column].text, c.heads[column]);
            EXPECT_EQ(texts[column].x, 16.0f + 28 * column);
            EXPECT_EQ(texts[column].colour, c.colours[column]);
        }
    }
}

// Each hit's name at x 18 and its consequence ending at x 294 by the canvas's advance
// (the recording canvas: 12 pixels a Chinese character, 6 a hyphen), where the
// consequences of Chinese characters stood when blanks lined them up; a consequence
// too long for that follows its name.
TEST_F(PanelsTest, HitLinesEndTheirConsequencesAtOneEdge) {
    const std::vector<RuleHit> hits = {
        RuleHit{Text<u"十斋日">, {}, 1, {}},                                          // no consequence
        RuleHit{Text<u"晦日">, Text<u"减寿">, 1, {}},                                 // 294 - 36
        RuleHit{Text<u"二分之月之惊蛰">, Text<u"生子五官四肢不全">, 1, {}},           // 294 - 108
        RuleHit{Text<u"一二三四五六七八九十">, Text<u"一二三四五六七八九十一">, 1, {}},  // 18 + 132, past 294 - 144
    };
    const RecordingCanvas frame = Ops([&](DrawList& list) { DrawHitList(hits, measure, list); });
    const auto texts = frame.Texts();
    ASSERT_EQ(texts.size(), 7u);
    const struct {
        std::u16string_view text;
        float x, y;
    } expected[] = {
        {u"●十斋日", 18, 350},
        {u"●晦日", 18, 364},
        {u"--减寿", 258, 364},
        {u"●二分之月之惊蛰", 18, 378},
        {u"--生子五官四肢不全", 186, 378},
        {u"●一二三四五六七八九十", 18, 392},
        {u"--一二三四五六七八九十一", 150, 392},
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].x, expected[i].x) << i;
        EXPECT_EQ(texts[i].y, expected[i].y);
        EXPECT_EQ(texts[i].size, 12);
        EXPECT_FALSE(texts[i].bold);
        EXPECT_EQ(texts[i].colour, 0xFF6432FFu);
    }
}

TEST_F(PanelsTest, TenHitsAreAllDrawnTheFrameCutsThem) {
    const std::vector<RuleHit> hits(10, RuleHit{Text<u"十斋日">, {}, 1, {}});
    const RecordingCanvas frame = Ops([&](DrawList& list) { DrawHitList(hits, measure, list); });
    ASSERT_EQ(frame.Texts().size(), 10u);
    EXPECT_EQ(frame.Texts()[7].y, 448.0f);
}

TEST_F(PanelsTest, NoHitsNoLines) {
    const RecordingCanvas frame = Ops([&](DrawList& list) { DrawHitList({}, measure, list); });
    EXPECT_TRUE(frame.ops.empty());
}

TEST_F(PanelsTest, LegendPanelCheckBoxAndTexts) {
    for (bool on : {true, false}) {
        context.tenFastDaysOn = on;
        const RecordingCanvas frame = Ops([&](DrawList& list) { DrawLegendPanel(context, list); });
        ASSERT_EQ(frame.Images().size(), 1u);
        EXPECT_EQ(frame.Images()[0].image, context.tenFastDaysCheck.image);
        EXPECT_EQ(frame.Images()[0].src, (ImageRect{on ? 14 : 0, 0, 14, 14}));
        EXPECT_EQ(frame.Images()[0].dst, (ImageRect{212, 55, 14, 14}));
        EXPECT_EQ(frame.Texts().size(), 13u);
    }
    context.tenFastDaysCheck.state = ButtonState::pressed;  // hover and press leave the picture alone
    const RecordingCanvas frame = Ops([&](DrawList& list) { DrawLegendPanel(context, list); });
    EXPECT_EQ(frame.Images()[0].src.x, 0);

    ExpectText(frame, u"十斋日", 225, 56, 12, true, 0xFF1EBEED);
    ExpectText(frame, u"等级划分", 225, 35, 18, true, 0xFFFFFF32);
    ExpectText(frame, u"黑色为顶级.", 210, 75, 13, false, 0xFF000000);
    ExpectText(frame, u"粉色为四级.", 210, 135, 13, false, 0xFFFF80C0);
    ExpectText(frame, u"白色为正常.", 210, 215, 13, false, 0xFFFFFFFF);
    ExpectText(frame, u"    等级越高越不", 210, 255, 13, false, 0xFFFFFF32);
    ExpectText(frame, u"切记！！！！！！", 210, 295, 13, false, 0xFFFFFF32);
}

}  // namespace
