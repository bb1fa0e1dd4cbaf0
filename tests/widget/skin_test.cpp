#include <gtest/gtest.h>

#include <set>

#include "tests/widget/widget_fixture.h"

namespace {

using SkinTest = WidgetTest;

TEST_F(SkinTest, ElementsGetTheirImagesPlacesAndHitRectangles) {
    struct Case {
        const char* name;
        const SkinElement& element;
        int imageId;
        ImageRect place;
        Rect hit;
    };
    const Case cases[] = {
        {"topGlass", context.topGlass, 1110, {0, 0, 220, 120}, {0, 0, 220, 120}},
        {"closeButton", context.closeButton, 1106, {188, 10, 20, 17}, {188, 10, 208, 27}},
        {"mainPanelToggle", context.mainPanelToggle, 1103, {188, 28, 20, 17}, {188, 28, 208, 45}},
        {"hitPanelToggle", context.hitPanelToggle, 1111, {194, 63, 14, 15}, {194, 63, 208, 78}},
        {"linkPrevButton", context.linkPrevButton, 1107, {15, 85, 14, 15}, {15, 85, 29, 100}},
        {"monthNextButton", context.monthNextButton, 1111, {150, 115, 14, 30}, {150, 115, 164, 145}},
        {"todayButton", context.todayButton, 1108, {173, 110, 34, 35}, {173, 110, 207, 145}},
        {"tallGlass", context.tallGlass, 1102, {210, 5, 120, 350}, {210, 5, 330, 355}},
        {"bottomGlass", context.bottomGlass, 1110, {0, 336, 220, 144}, {0, 336, 220, 480}},
        {"dayHighlight", context.dayHighlight, 1104, {0, 0, 48, 48}, {0, 0, 48, 48}},
        {"tenFastDaysCheck", context.tenFastDaysCheck, 116, {212, 55, 14, 14}, {212, 55, 226, 69}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.element.image, nullptr);
        EXPECT_EQ(c.element.image->id, c.imageId);
        EXPECT_EQ((ImageRect{c.element.x, c.element.y, c.element.width, c.element.height}), c.place);
        EXPECT_EQ(c.element.hit, c.hit);
        EXPECT_EQ(c.element.state, 0);
    }
}

TEST_F(SkinTest, EveryElementDecodesItsOwnImage) {
    const SkinElement* elements[] = {
        &context.closeButton,     &context.monthPrevButton,   &context.monthNextButton, &context.yearPrevButton,
        &context.yearNextButton,  &context.todayButton,       &context.mainPanelToggle, &context.legendPanelToggle,
        &context.hitPanelToggle,  &context.mainGlass,         &context.topGlass,        &context.tallGlass,
        &context.bottomGlass,     &context.dayHighlight,      &context.tenFastDaysCheck, &context.linkPrevButton,
        &context.linkNextButton,
    };
    std::set<const SkinImage*> images;
    for (const SkinElement* element : elements) images.insert(element->image);
    EXPECT_EQ(images.size(), 17u);
    EXPECT_EQ(images.count(nullptr), 0u);
}

TEST(LoadSkinElements, AMissingImageKeepsTheElementsGeometry) {
    FakeHost host;
    host.missingImages = {CloseCrossImage};
    AppContext context;
    ConstructAppContext(context, host);
    LoadSkinElements(context);
    EXPECT_EQ(context.closeButton.image, nullptr);
    EXPECT_EQ(context.closeButton.hit, (Rect{188, 10, 208, 27}));
    RecordingCanvas frame;
    DrawTopElements(context, frame);
    // The canvas is handed the null image, which draws nothing.
    EXPECT_EQ(frame.Images()[1].image, nullptr);
}

TEST_F(SkinTest, SpriteFrameFollowsTheState) {
    for (uint16_t state : {0, 1, 2}) {
        context.closeButton.state = state;
        RecordingCanvas frame;
        DrawTopElements(context, frame);
        const CanvasOp close = frame.Images()[1];
        EXPECT_EQ(close.image, context.closeButton.image);
        EXPECT_EQ(close.src, (ImageRect{20 * state, 0, 20, 17}));
        EXPECT_EQ(close.dst, (ImageRect{188, 10, 20, 17}));
    }
}

TEST_F(SkinTest, TopElementsInOrderWithTheHitToggleTurned) {
    context.hitPanelToggle.state = 1;
    RecordingCanvas frame;
    DrawTopElements(context, frame);
    const auto& ops = frame.ops;
    ASSERT_EQ(ops.size(), 11u);
    const SkinElement* order[] = {&context.topGlass, &context.closeButton, &context.mainPanelToggle,
                                  &context.legendPanelToggle, &context.linkPrevButton, &context.linkNextButton};
    for (size_t i = 0; i < 6; ++i) {
        ASSERT_EQ(ops[i].kind, CanvasOp::Image) << i;
        EXPECT_EQ(ops[i].image, order[i]->image) << i;
    }
    EXPECT_EQ(ops[0].src, (ImageRect{0, 0, 220, 120}));  // the top 120 of the glass's 130 rows

    EXPECT_EQ(ops[6].kind, CanvasOp::Translate);
    EXPECT_EQ(ops[6].a, 208.0f);
    EXPECT_EQ(ops[6].b, 61.0f);
    EXPECT_EQ(ops[7].kind, CanvasOp::Rotate);
    EXPECT_EQ(ops[7].a, 90.0f);
    EXPECT_EQ(ops[8].image, context.hitPanelToggle.image);
    EXPECT_EQ(ops[8].src, (ImageRect{14, 0, 14, 15}));
    EXPECT_EQ(ops[8].dst, (ImageRect{0, 0, 14, 15}));
    EXPECT_EQ(ops[9].kind, CanvasOp::Rotate);
    EXPECT_EQ(ops[9].a, -90.0f);
    EXPECT_EQ(ops[10].kind, CanvasOp::Translate);
    EXPECT_EQ(ops[10].a, -208.0f);
    EXPECT_EQ(ops[10].b, -61.0f);
}

TEST_F(SkinTest, MainElementsInOrder) {
    context.monthNextButton.state = 2;
    RecordingCanvas frame;
    DrawMainElements(context, frame);
    const auto images = frame.Images();
    ASSERT_EQ(images.size(), 6u);
    EXPECT_EQ(images[0].image, context.mainGlass.image);
    EXPECT_EQ(images[0].src, (ImageRect{0, 0, 220, 255}));
    EXPECT_EQ(images[0].dst, (ImageRect{0, 100, 220, 255}));
    EXPECT_EQ(images[1].image, context.monthPrevButton.image);
    EXPECT_EQ(images[2].image, context.monthNextButton.image);
    EXPECT_EQ(images[2].src, (ImageRect{28, 0, 14, 30}));  // rows past the image's 15 draw nothing
    EXPECT_EQ(images[3].image, context.yearPrevButton.image);
    EXPECT_EQ(images[4].image, context.yearNextButton.image);
    EXPECT_EQ(images[5].image, context.todayButton.image);
    EXPECT_EQ(images[5].dst, (ImageRect{173, 110, 34, 35}));
}

}  // namespace
