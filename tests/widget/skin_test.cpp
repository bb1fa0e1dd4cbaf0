#include <gtest/gtest.h>

#include "tests/widget/widget_fixture.h"

namespace {

using SkinTest = WidgetTest;
using enum SkinImageId;

RecordingCanvas Ops(void (*step)(const AppContext&, DrawList&), const AppContext& context) {
    DrawList frame;
    step(context, frame);
    return RecordingCanvas(frame);
}

TEST_F(SkinTest, ElementsGetTheirImagesPlacesAndHitRectangles) {
    struct Case {
        const char* name;
        const SkinElement& element;
        SkinImageId image;
        ImageRect place;
        Rect hit;
    };
    const Case cases[] = {
        {"topGlass", context.topGlass, smallGlass, {0, 0, 220, 120}, {0, 0, 220, 120}},
        {"closeButton", context.closeButton, closeCross, {188, 10, 20, 17}, {188, 10, 208, 27}},
        {"mainPanelToggle", context.mainPanelToggle, calendarSymbol, {188, 28, 20, 17}, {188, 28, 208, 45}},
        {"hitPanelToggle", context.hitPanelToggle, rightArrow, {193, 61, 14, 15}, {194, 63, 208, 78}},
        {"linkPrevButton", context.linkPrevButton, leftArrow, {15, 85, 14, 15}, {15, 85, 29, 100}},
        {"monthNextButton", context.monthNextButton, rightArrow, {150, 115, 14, 30}, {150, 115, 164, 145}},
        {"todayButton", context.todayButton, todayWord, {173, 110, 34, 35}, {173, 110, 207, 145}},
        {"tallGlass", context.tallGlass, tallGlass, {210, 5, 120, 350}, {210, 5, 330, 355}},
        {"bottomGlass", context.bottomGlass, bottomGlass, {0, 344, 320, 111}, {0, 344, 320, 455}},
        {"dayHighlight", context.dayHighlight, dayHighlight, {0, 0, 48, 48}, {0, 0, 48, 48}},
        {"tenFastDaysCheck", context.tenFastDaysCheck, checkBox, {212, 55, 14, 14}, {212, 55, 226, 69}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.element.image, c.image);
        EXPECT_EQ((ImageRect{c.element.x, c.element.y, c.element.width, c.element.height}), c.place);
        EXPECT_EQ(c.element.hit, c.hit);
        EXPECT_EQ(c.element.state, ButtonState::normal);
    }
}

// The press, the release and the auto-repeat act by the rows: only the arrows of the
// main panel step the date, each the way it points, and no point is on two buttons.
TEST_F(SkinTest, ButtonRowsActAsTheyAreDrawn) {
    const std::span<const SkinRow> rows = SkinRows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const SkinRow& row = rows[i];
        SCOPED_TRACE(testing::Message() << "row " << i);
        const int direction = row.step.months + row.step.years;
        EXPECT_TRUE(row.step.months == 0 || row.step.years == 0);
        EXPECT_EQ(row.release == SkinCommand::stepDate, direction != 0);
        if (direction != 0) {
            EXPECT_EQ(row.image, direction < 0 ? leftArrow : rightArrow);
            EXPECT_EQ(row.panel, SkinPanel::main);
        }
        if (row.release == SkinCommand::previousLink || row.release == SkinCommand::nextLink) {
            EXPECT_EQ(row.image, row.release == SkinCommand::previousLink ? leftArrow : rightArrow);
        }
        for (size_t j = i + 1; j < rows.size(); ++j) {
            if (!IsButton(row) || !IsButton(rows[j])) continue;
            EXPECT_TRUE(IsEmpty(Intersection((context.*row.element).hit, (context.*rows[j].element).hit))) << j;
        }
    }
}

TEST_F(SkinTest, SpriteFramesLieWithinTheirImages) {
    // A sprite's frames side by side fill its image's width (the heights may run past it).
    const SkinElement* sprites[] = {
        &context.closeButton,     &context.mainPanelToggle, &context.legendPanelToggle, &context.hitPanelToggle,
        &context.linkPrevButton,  &context.linkNextButton,  &context.yearPrevButton,    &context.yearNextButton,
        &context.monthPrevButton, &context.monthNextButton, &context.todayButton,
    };
    for (const SkinElement* sprite : sprites) {
        const SkinImageInfo& info = InfoOf(sprite->image);
        EXPECT_EQ(sprite->width * info.frames, info.width) << info.name;
        EXPECT_GE(info.frames, 3) << info.name;  // normal, hover, pressed
    }
}

TEST_F(SkinTest, SpriteFrameFollowsTheState) {
    for (ButtonState state : {ButtonState::normal, ButtonState::hover, ButtonState::pressed}) {
        context.closeButton.state = state;
        const ImageOp close = Ops(DrawTopElements, context).Images()[1];
        EXPECT_EQ(close.image, closeCross);
        EXPECT_EQ(close.src, (ImageRect{20 * static_cast<int>(state), 0, 20, 17}));
        EXPECT_EQ(close.dst, (ImageRect{188, 10, 20, 17}));
    }
}

TEST_F(SkinTest, TopElementsInOrderWithTheHitToggleTurned) {
    context.hitPanelToggle.state = ButtonState::hover;
    const auto images = Ops(DrawTopElements, context).Images();
    ASSERT_EQ(images.size(), 7u);
    const SkinElement* order[] = {&context.topGlass, &context.closeButton, &context.mainPanelToggle,
                                  &context.legendPanelToggle, &context.linkPrevButton, &context.linkNextButton};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(images[i].image, order[i]->image) << i;
        EXPECT_EQ(images[i].dst.y, order[i]->y) << i;
        EXPECT_FALSE(images[i].turned) << i;
    }
    EXPECT_EQ(images[0].src, (ImageRect{0, 0, 220, 120}));  // the top 120 of the glass's 130 rows

    // The right arrow's hover frame at the origin of a space turned about (208, 61):
    // it points down over x 193 to 208, y 61 to 75.
    const ImageOp& toggle = images[6];
    EXPECT_EQ(toggle.image, rightArrow);
    EXPECT_EQ(toggle.src, (ImageRect{14, 0, 14, 15}));
    EXPECT_EQ(toggle.dst, (ImageRect{0, 0, 14, 15}));
    EXPECT_TRUE(toggle.turned);
    EXPECT_EQ(toggle.pivot, (Point{208, 61}));
    EXPECT_EQ(ImageBounds(toggle), (Rect{193, 61, 208, 75}));
}

TEST_F(SkinTest, MainElementsInOrder) {
    context.monthNextButton.state = ButtonState::pressed;
    const auto images = Ops(DrawMainElements, context).Images();
    ASSERT_EQ(images.size(), 6u);
    EXPECT_EQ(images[0].image, mainGlass);
    EXPECT_EQ(images[0].src, (ImageRect{0, 0, 220, 255}));
    EXPECT_EQ(images[0].dst, (ImageRect{0, 100, 220, 255}));
    EXPECT_EQ(images[1].dst.x, context.monthPrevButton.x);
    EXPECT_EQ(images[2].dst.x, context.monthNextButton.x);
    EXPECT_EQ(images[2].src, (ImageRect{28, 0, 14, 30}));  // rows past the image's 15 draw nothing
    EXPECT_EQ(images[3].dst.x, context.yearPrevButton.x);
    EXPECT_EQ(images[4].dst.x, context.yearNextButton.x);
    EXPECT_EQ(images[5].image, todayWord);
    EXPECT_EQ(images[5].dst, (ImageRect{173, 110, 34, 35}));
}

}  // namespace
