#include "widget/skin.h"

#include <cassert>

#include "widget/app_context.h"
#include "widget/draw_list.h"

namespace {

struct ElementLayout {
    SkinElement AppContext::*element;
    SkinImageId image;
    int32_t x, y, width, height;
    Rect hit;
};

using enum SkinImageId;

// Sizes double as sprite frame sizes. A few are taller than their frames
// (monthNextButton, todayButton, mainPanelToggle) or shorter than their image
// (topGlass); the rows beyond an image draw nothing, and the hit rectangles are
// given on their own.
constexpr ElementLayout SkinLayout[] = {
    {&AppContext::topGlass,          smallGlass,     0,   0,   220, 120, {0, 0, 220, 120}},
    {&AppContext::closeButton,       closeCross,     188, 10,  20,  17,  {188, 10, 208, 27}},
    {&AppContext::mainPanelToggle,   calendarSymbol, 188, 28,  20,  17,  {188, 28, 208, 45}},
    {&AppContext::legendPanelToggle, rightArrow,     194, 46,  14,  15,  {194, 46, 208, 61}},
    {&AppContext::hitPanelToggle,    rightArrow,     194, 63,  14,  15,  {194, 63, 208, 78}},
    {&AppContext::linkPrevButton,    leftArrow,      15,  85,  14,  15,  {15, 85, 29, 100}},
    {&AppContext::linkNextButton,    rightArrow,     190, 85,  14,  15,  {190, 85, 204, 100}},
    {&AppContext::mainGlass,         mainGlass,      0,   100, 220, 255, {0, 100, 220, 355}},
    {&AppContext::yearPrevButton,    leftArrow,      20,  115, 14,  15,  {20, 115, 34, 130}},
    {&AppContext::yearNextButton,    rightArrow,     85,  115, 14,  15,  {85, 115, 99, 130}},
    {&AppContext::monthPrevButton,   leftArrow,      102, 115, 14,  15,  {102, 115, 116, 130}},
    {&AppContext::monthNextButton,   rightArrow,     150, 115, 14,  30,  {150, 115, 164, 145}},
    {&AppContext::todayButton,       todayWord,      173, 110, 34,  35,  {173, 110, 207, 145}},
    {&AppContext::tallGlass,         tallGlass,      210, 5,   120, 350, {210, 5, 330, 355}},
    {&AppContext::bottomGlass,       bottomGlass,    0,   344, 320, 111, {0, 344, 320, 455}},
    {&AppContext::dayHighlight,      dayHighlight,   0,   0,   48,  48,  {0, 0, 48, 48}},
    {&AppContext::tenFastDaysCheck,  checkBox,       212, 55,  14,  14,  {212, 55, 226, 69}},
};

}  // namespace

void DrawWhole(DrawList& frame, const SkinElement& element, SkinImageId image) {
    frame.ops.push_back(ImageOp{image, ImageRect{0, 0, element.width, element.height},
                                ImageRect{element.x, element.y, element.width, element.height}});
}

void DrawWhole(DrawList& frame, const SkinElement& element) { DrawWhole(frame, element, element.image); }

void LayOutSkinElements(AppContext& context) {
    for (const ElementLayout& layout : SkinLayout) {
        context.*layout.element =
            SkinElement{layout.image, layout.x, layout.y, layout.width, layout.height, layout.hit, ButtonState::normal};
    }
}

void DrawSprite(DrawList& frame, const SkinElement& element) {
    assert(FrameIndex(element.state) < InfoOf(element.image).frames);
    frame.ops.push_back(ImageOp{element.image,
                                ImageRect{FrameIndex(element.state) * element.width, 0, element.width, element.height},
                                ImageRect{element.x, element.y, element.width, element.height}});
}

void DrawTopElements(const AppContext& context, DrawList& frame) {
    DrawWhole(frame, context.topGlass);
    DrawSprite(frame, context.closeButton);
    DrawSprite(frame, context.mainPanelToggle);
    DrawSprite(frame, context.legendPanelToggle);
    DrawSprite(frame, context.linkPrevButton);
    DrawSprite(frame, context.linkNextButton);

    // The hit-list toggle is the right arrow turned a quarter clockwise to point down:
    // drawn at the origin of a space turned about (208, 61), it covers x 193-208,
    // y 61-75.
    const SkinElement& toggle = context.hitPanelToggle;
    frame.ops.push_back(ImageOp{toggle.image,
                                ImageRect{FrameIndex(toggle.state) * toggle.width, 0, toggle.width, toggle.height},
                                ImageRect{0, 0, toggle.width, toggle.height}, true,
                                Point{toggle.width + 194, 61}});
}

void DrawMainElements(const AppContext& context, DrawList& frame) {
    // Without the legend beside it, the main glass ends in a rim and a corner of its own.
    DrawWhole(frame, context.mainGlass, context.legendPanelVisible ? mainGlass : mainGlassAlone);
    DrawSprite(frame, context.monthPrevButton);
    DrawSprite(frame, context.monthNextButton);
    DrawSprite(frame, context.yearPrevButton);
    DrawSprite(frame, context.yearNextButton);
    DrawSprite(frame, context.todayButton);
}
