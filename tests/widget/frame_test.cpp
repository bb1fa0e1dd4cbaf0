#include <gtest/gtest.h>

#include <algorithm>

#include "tests/widget/widget_fixture.h"
#include "widget/panels.h"

namespace {

using FrameTest = WidgetTest;

// Position of the draw of this element (its image at its place, or anywhere for the
// highlight and the turned toggle) in the frame's ops.
size_t IndexOfElement(const RecordingCanvas& frame, const SkinElement& element) {
    for (size_t i = 0; i < frame.ops.size(); ++i) {
        const auto* image = std::get_if<ImageOp>(&frame.ops[i]);
        if (!image || image->image != element.image) continue;
        if (image->turned || image->image == SkinImageId::dayHighlight || image->dst.y == element.y) return i;
    }
    return SIZE_MAX;
}

size_t IndexOfText(const RecordingCanvas& frame, std::u16string_view text) {
    for (size_t i = 0; i < frame.ops.size(); ++i) {
        const auto* op = std::get_if<TextOp>(&frame.ops[i]);
        if (op && op->text == text) return i;
    }
    return SIZE_MAX;
}

TEST(DrawShadowedText, OneOpaqueTextOpInItsStyle) {
    DrawList frame;
    DrawShadowedText(frame, TextStyle::bold12, u"十斋日", 0xAB1EBEED, 225.0f, 56.3f);
    ASSERT_EQ(frame.ops.size(), 1u);
    // Always opaque, whatever the top byte said; the shadow is the canvas's part.
    EXPECT_EQ(std::get<TextOp>(frame.ops[0]), (TextOp{TextStyle::bold12, u"十斋日", 0xFF1EBEED, 225.0f, 56.3f}));
    EXPECT_TRUE(std::get<TextOp>(frame.ops[0]).shadowed);
}

// Only the hit list, on its light backing under the frosted glass, keeps the shadow;
// every text on the opaque dark glass is drawn without one.
TEST_F(FrameTest, OnlyTheHitListIsShadowed) {
    context.tooltipDay = 12;
    const RecordingCanvas frame = Render();
    int hitTexts = 0;
    for (const DrawOp& op : frame.ops) {
        const auto* text = std::get_if<TextOp>(&op);
        if (!text) continue;
        const bool hitList = text->style == TextStyle::plain12 && text->colour == 0xFF6432FF;
        hitTexts += hitList;
        EXPECT_EQ(text->shadowed, hitList) << Utf8(text->text);
    }
    EXPECT_GT(hitTexts, 0);
}

TEST(TextStyles, TheFramesEightStylesAllIn黑体) {
    const std::pair<int, bool> expected[] = {{9, false},  {12, false}, {12, true}, {13, false},
                                             {14, false}, {15, false}, {18, true}, {35, true}};
    ASSERT_EQ(std::size(expected), static_cast<size_t>(TextStyleCount));
    for (int i = 0; i < TextStyleCount; ++i) {
        EXPECT_EQ(TextStyles[i].face, u"黑体");
        EXPECT_EQ(TextStyles[i].cellHeight, expected[i].first) << i;
        EXPECT_EQ(TextStyles[i].bold, expected[i].second) << i;
    }
}

TEST_F(FrameTest, LayersInOrderWithEveryPanelShown) {
    const RecordingCanvas frame = Render();

    // The top area first, the today panel's texts over it, then the main panel.
    const size_t hitToggle = IndexOfElement(frame, context.hitPanelToggle);
    const size_t dateLine = IndexOfText(frame, u"2018年03月31日 ");
    const size_t mainGlass = IndexOfElement(frame, context.mainGlass);
    const size_t monthCaption = IndexOfText(frame, u"03月");
    const size_t header = IndexOfText(frame, u"六");
    const size_t highlight = IndexOfElement(frame, context.dayHighlight);
    const size_t tallGlass = IndexOfElement(frame, context.tallGlass);
    const size_t checkBox = IndexOfElement(frame, context.tenFastDaysCheck);
    const size_t legend = IndexOfText(frame, u"等级划分");
    const size_t bottomGlass = IndexOfElement(frame, context.bottomGlass);
    const size_t order[] = {hitToggle, dateLine, mainGlass, monthCaption, header,
                            highlight, tallGlass, checkBox, legend, bottomGlass};
    // Under them all, the hit list's backing, in the bottom glass's place.
    EXPECT_EQ(std::get<ImageOp>(frame.ops[0]),
              (ImageOp{SkinImageId::hitBacking, ImageRect{0, 0, 320, 111}, ImageRect{0, 344, 320, 111}}));
    for (size_t index : order) ASSERT_NE(index, SIZE_MAX);
    EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
    EXPECT_EQ(bottomGlass, frame.ops.size() - 1);  // the bottom glass lies over everything

    const ImageOp& tall = std::get<ImageOp>(frame.ops[tallGlass]);
    EXPECT_EQ(tall.src, (ImageRect{0, 0, 120, 350}));
    EXPECT_EQ(tall.dst, (ImageRect{210, 5, 120, 353}));
    const ImageOp& bottom = std::get<ImageOp>(frame.ops[bottomGlass]);
    // Drawn at its own size, one to one.
    EXPECT_EQ(bottom.src, (ImageRect{0, 0, 320, 111}));
    EXPECT_EQ(bottom.dst, (ImageRect{0, 344, 320, 111}));
    EXPECT_EQ(std::get<ImageOp>(frame.ops[mainGlass]).image, SkinImageId::mainGlass);
}

TEST_F(FrameTest, HitListLiesUnderTheMainGlass) {
    // 31 March 2018 is lunar 2/15, one of the ten fast days.
    const RecordingCanvas frame = Render();
    size_t lastHitLine = 0;
    for (size_t i = 0; i < frame.ops.size(); ++i) {
        const auto* text = std::get_if<TextOp>(&frame.ops[i]);
        if (text && text->text.rfind(u"●", 0) == 0) lastHitLine = i;
    }
    ASSERT_GT(lastHitLine, 0u);
    EXPECT_LT(lastHitLine, IndexOfElement(frame, context.mainGlass));
}

TEST_F(FrameTest, AllPanelsHiddenLeavesTheTopArea) {
    context.mainPanelVisible = false;
    context.legendPanelVisible = false;
    context.hitPanelVisible = false;
    const RecordingCanvas frame = Render();

    EXPECT_EQ(frame.Images().size(), 7u);  // the top glass and its six buttons
    for (const DrawnText& text : frame.Texts()) EXPECT_LT(text.y, 100.0f) << text.y;
    EXPECT_TRUE(MonthViewOf(context).displayedHits.empty());  // no rule was evaluated for the list
}

TEST_F(FrameTest, MainPanelAloneDrawsNoOtherGlassAndNoHitList) {
    context.legendPanelVisible = false;
    context.hitPanelVisible = false;
    const RecordingCanvas frame = Render();
    // Without the tall glass beside it, the main glass with a rim of its own.
    const std::vector<ImageOp> images = frame.Images();
    const auto alone = std::ranges::find_if(images, [](const ImageOp& image) {
        return image.image == SkinImageId::mainGlassAlone;
    });
    ASSERT_NE(alone, images.end());
    EXPECT_EQ(alone->dst, (ImageRect{0, 100, 220, 255}));
    EXPECT_EQ(IndexOfElement(frame, context.mainGlass), SIZE_MAX);
    EXPECT_EQ(IndexOfElement(frame, context.tallGlass), SIZE_MAX);
    EXPECT_EQ(IndexOfElement(frame, context.bottomGlass), SIZE_MAX);
    for (const ImageOp& image : frame.Images()) EXPECT_NE(image.image, SkinImageId::hitBacking);
    EXPECT_EQ(IndexOfElement(frame, context.tenFastDaysCheck), SIZE_MAX);
    for (const DrawnText& text : frame.Texts()) EXPECT_NE(text.text.substr(0, 1), u"●");
}

TEST_F(FrameTest, BuildingAFrameLeavesTheStateAsItWas) {
    // Painting only reads: two builds of one state are the same list, whatever the panels.
    for (bool hits : {true, false}) {
        context.hitPanelVisible = hits;
        RecordingCanvas measure;
        const DrawList first = BuildFrame(context, measure);
        EXPECT_EQ(first.ops, BuildFrame(context, measure).ops);
    }
}

}  // namespace
