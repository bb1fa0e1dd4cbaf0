#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/widget/widget_fixture.h"

namespace {

using FrameTest = WidgetTest;

// Position of the first image draw of this image in the frame's operations.
size_t IndexOfImage(const RecordingCanvas& frame, const SkinImage* image) {
    for (size_t i = 0; i < frame.ops.size(); ++i)
        if (frame.ops[i].kind == CanvasOp::Image && frame.ops[i].image == image) return i;
    return SIZE_MAX;
}

size_t IndexOfText(const RecordingCanvas& frame, std::u16string_view text) {
    for (size_t i = 0; i < frame.ops.size(); ++i)
        if (frame.ops[i].kind == CanvasOp::String && frame.ops[i].text == text) return i;
    return SIZE_MAX;
}

TEST(DrawShadowedText, FourGreyCopiesThenTheTextThenTheFontIsReleased) {
    RecordingCanvas frame;
    DrawShadowedText(true, frame, u"十斋日", 12, 0xAB1EBEED, 225.0f, 56.3f);
    const auto& ops = frame.ops;
    ASSERT_EQ(ops.size(), 7u);
    ASSERT_EQ(ops[0].kind, CanvasOp::MakeFont);
    ASSERT_NE(ops[0].font, nullptr);
    EXPECT_EQ(ops[0].font->face, u"黑体");
    EXPECT_EQ(ops[0].font->cellHeight, 12);
    EXPECT_TRUE(ops[0].font->bold);
    const double offsets[] = {0.6, 0.8, 1.0, 1.2};
    for (int i = 0; i < 4; ++i) {
        const CanvasOp& shadow = ops[1 + i];
        EXPECT_EQ(shadow.kind, CanvasOp::String);
        EXPECT_EQ(shadow.font, ops[0].font);
        EXPECT_EQ(shadow.text, u"十斋日");
        EXPECT_EQ(shadow.colour, 0xFF505050u);
        EXPECT_EQ(shadow.a, static_cast<float>(225.0f + offsets[i]));
        EXPECT_EQ(shadow.b, static_cast<float>(56.3f + offsets[i]));
    }
    EXPECT_EQ(ops[5].colour, 0xFF1EBEEDu);  // always opaque, whatever the top byte said
    EXPECT_EQ(ops[5].a, 225.0f);
    EXPECT_EQ(ops[5].b, 56.3f);
    EXPECT_EQ(ops[6].kind, CanvasOp::ReleaseFont);
    EXPECT_EQ(ops[6].font, ops[0].font);
}

TEST(DrawShadowedText, NormalWeightAndEmptyText) {
    RecordingCanvas frame;
    DrawShadowedText(false, frame, u"", 9, 0, 1, 2);
    ASSERT_EQ(frame.ops.size(), 7u);
    EXPECT_FALSE(frame.ops[0].font->bold);
    EXPECT_EQ(frame.ops[5].colour, 0xFF000000u);
    EXPECT_EQ(frame.ops[6].kind, CanvasOp::ReleaseFont);
}

TEST(DrawShadowedText, WithoutAFontNothingIsReleased) {
    RecordingCanvas frame;
    frame.failFonts = true;
    DrawShadowedText(false, frame, u"日", 14, 0xFFFFFF, 16, 139);
    EXPECT_EQ(frame.ops.size(), 6u);  // the canvas draws nothing with a null font
    EXPECT_NE(frame.ops.back().kind, CanvasOp::ReleaseFont);
}

TEST_F(FrameTest, LayersInOrderWithEveryPanelShown) {
    context.dayHits.clear();
    const RecordingCanvas frame = Render();

    // The top area first, the today panel's texts over it, then the main panel.
    const size_t hitToggle = IndexOfImage(frame, context.hitPanelToggle.image);
    const size_t dateLine = IndexOfText(frame, u"2018年03月31日 ");
    const size_t mainGlass = IndexOfImage(frame, context.mainGlass.image);
    const size_t monthCaption = IndexOfText(frame, u"03月");
    const size_t header = IndexOfText(frame, u"六");
    const size_t highlight = IndexOfImage(frame, context.dayHighlight.image);
    const size_t tallGlass = IndexOfImage(frame, context.tallGlass.image);
    const size_t checkBox = IndexOfImage(frame, context.tenFastDaysCheck.image);
    const size_t legend = IndexOfText(frame, u"等级划分");
    const size_t bottomGlass = IndexOfImage(frame, context.bottomGlass.image);
    const size_t order[] = {hitToggle, dateLine, mainGlass, monthCaption, header,
                            highlight, tallGlass, checkBox, legend, bottomGlass};
    for (size_t index : order) ASSERT_NE(index, SIZE_MAX);
    EXPECT_TRUE(std::is_sorted(std::begin(order), std::end(order)));
    EXPECT_EQ(bottomGlass, frame.ops.size() - 1);  // the bottom glass lies over everything

    const CanvasOp& tall = frame.ops[tallGlass];
    EXPECT_EQ(tall.src, (ImageRect{0, 0, 120, 350}));
    EXPECT_EQ(tall.dst, (ImageRect{210, 5, 120, 353}));
    const CanvasOp& bottom = frame.ops[bottomGlass];
    EXPECT_EQ(bottom.src, (ImageRect{2, 0, 209, 144}));
    EXPECT_EQ(bottom.dst, (ImageRect{0, 336, 320, 149}));
}

TEST_F(FrameTest, HitListLiesUnderTheMainGlass) {
    // 31 March 2018 is lunar 2/15, one of the ten fast days.
    const RecordingCanvas frame = Render();
    size_t lastHitLine = 0;
    for (size_t i = 0; i < frame.ops.size(); ++i)
        if (frame.ops[i].kind == CanvasOp::String && frame.ops[i].text.rfind(u"●", 0) == 0) lastHitLine = i;
    ASSERT_GT(lastHitLine, 0u);
    EXPECT_LT(lastHitLine, IndexOfImage(frame, context.mainGlass.image));
}

TEST_F(FrameTest, AllPanelsHiddenLeavesTheTopArea) {
    context.mainPanelVisible = 0;
    context.legendPanelVisible = 0;
    context.hitPanelVisible = 0;
    const RuleHit sentinel{Text<u"sentinel">, {}, 1, {}};
    context.dayHits = {sentinel};
    const RecordingCanvas frame = Render();

    EXPECT_EQ(frame.Images().size(), 7u);  // the top glass and its six buttons
    for (const DrawnText& text : frame.Texts()) EXPECT_LT(text.y, 100.0f) << text.y;
    ASSERT_EQ(context.dayHits.size(), 1u);  // no rule was evaluated
    EXPECT_EQ(context.dayHits[0].name, u"sentinel");
}

TEST_F(FrameTest, MainPanelAloneDrawsNoOtherGlassAndNoHitList) {
    context.legendPanelVisible = 0;
    context.hitPanelVisible = 0;
    const RecordingCanvas frame = Render();
    EXPECT_NE(IndexOfImage(frame, context.mainGlass.image), SIZE_MAX);
    EXPECT_EQ(IndexOfImage(frame, context.tallGlass.image), SIZE_MAX);
    EXPECT_EQ(IndexOfImage(frame, context.bottomGlass.image), SIZE_MAX);
    EXPECT_EQ(IndexOfImage(frame, context.tenFastDaysCheck.image), SIZE_MAX);
    for (const DrawnText& text : frame.Texts()) EXPECT_NE(text.text.substr(0, 1), u"●");
}

std::string Describe(const RecordingCanvas& frame) {
    std::ostringstream out;
    for (const CanvasOp& op : frame.ops) {
        out << op.kind << ' ' << op.image << ' ' << op.src.x << ',' << op.src.y << ',' << op.src.width << ','
            << op.src.height << ' ' << op.dst.x << ',' << op.dst.y << ',' << op.dst.width << ',' << op.dst.height
            << ' ' << op.a << ',' << op.b << ' ' << op.colour << ' ';
        for (char16_t c : op.text) out << static_cast<int>(c) << '.';
        if (op.font) out << ' ' << op.font->cellHeight << op.font->bold;
        out << '\n';
    }
    return out.str();
}

TEST_F(FrameTest, TwoRendersWithoutChangeDrawTheSame) {
    EXPECT_EQ(Describe(Render()), Describe(Render()));
}

}  // namespace
