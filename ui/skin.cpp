#include "ui/skin.h"

#include "app/app_context.h"
#include "ui/canvas.h"
#include "ui/host.h"

namespace {

struct ElementLayout {
    SkinElement AppContext::*element;
    int imageId;
    int32_t x, y, width, height;
    Rect hit;
};

// Sizes double as sprite frame sizes. A few are taller than their frames
// (monthNextButton, todayButton, mainPanelToggle) or shorter than their image
// (topGlass); the rows beyond an image draw nothing, and the hit rectangles are
// given on their own.
constexpr ElementLayout SkinLayout[] = {
    {&AppContext::topGlass,          SmallGlassImage,     0,   0,   220, 120, {0, 0, 220, 120}},
    {&AppContext::closeButton,       CloseCrossImage,     188, 10,  20,  17,  {188, 10, 208, 27}},
    {&AppContext::mainPanelToggle,   CalendarSymbolImage, 188, 28,  20,  17,  {188, 28, 208, 45}},
    {&AppContext::legendPanelToggle, RightArrowImage,     194, 46,  14,  15,  {194, 46, 208, 61}},
    {&AppContext::hitPanelToggle,    RightArrowImage,     194, 63,  14,  15,  {194, 63, 208, 78}},
    {&AppContext::linkPrevButton,    LeftArrowImage,      15,  85,  14,  15,  {15, 85, 29, 100}},
    {&AppContext::linkNextButton,    RightArrowImage,     190, 85,  14,  15,  {190, 85, 204, 100}},
    {&AppContext::mainGlass,         MainGlassImage,      0,   100, 220, 255, {0, 100, 220, 355}},
    {&AppContext::yearPrevButton,    LeftArrowImage,      20,  115, 14,  15,  {20, 115, 34, 130}},
    {&AppContext::yearNextButton,    RightArrowImage,     85,  115, 14,  15,  {85, 115, 99, 130}},
    {&AppContext::monthPrevButton,   LeftArrowImage,      102, 115, 14,  15,  {102, 115, 116, 130}},
    {&AppContext::monthNextButton,   RightArrowImage,     150, 115, 14,  30,  {150, 115, 164, 145}},
    {&AppContext::todayButton,       TodayWordImage,      173, 110, 34,  35,  {173, 110, 207, 145}},
    {&AppContext::tallGlass,         TallGlassImage,      210, 5,   120, 350, {210, 5, 330, 355}},
    {&AppContext::bottomGlass,       SmallGlassImage,     0,   336, 220, 144, {0, 336, 220, 480}},
    {&AppContext::dayHighlight,      DayHighlightImage,   0,   0,   48,  48,  {0, 0, 48, 48}},
    {&AppContext::tenFastDaysCheck,  CheckBoxImage,       212, 55,  14,  14,  {212, 55, 226, 69}},
};

// A glass panel is one picture: its top left part of the element's size.
void DrawWhole(Canvas& frame, const SkinElement& element) {
    frame.DrawImage(element.image, ImageRect{0, 0, element.width, element.height},
                    ImageRect{element.x, element.y, element.width, element.height});
}

}  // namespace

void LoadSkinElements(AppContext& context) {
    for (const ElementLayout& layout : SkinLayout) {
        SkinElement& element = context.*layout.element;
        // Each element decodes its own copy, even of an image another one uses.
        element.image = context.host->LoadPngResource(layout.imageId);
        element.x = layout.x;
        element.y = layout.y;
        element.width = layout.width;
        element.height = layout.height;
        element.hit = layout.hit;
        element.state = 0;
    }
}

void DrawSprite(Canvas& frame, const SkinElement& element) {
    frame.DrawImage(element.image, ImageRect{element.state * element.width, 0, element.width, element.height},
                    ImageRect{element.x, element.y, element.width, element.height});
}

void DrawTopElements(AppContext& context, Canvas& frame) {
    DrawWhole(frame, context.topGlass);
    DrawSprite(frame, context.closeButton);
    DrawSprite(frame, context.mainPanelToggle);
    DrawSprite(frame, context.legendPanelToggle);
    DrawSprite(frame, context.linkPrevButton);
    DrawSprite(frame, context.linkNextButton);

    // The hit-list toggle is the right arrow turned a quarter clockwise to point down:
    // drawn at the origin of a space turned about (208, 61), it covers x 193-208,
    // y 61-75. The two closing operations bring the transform back to identity.
    const SkinElement& toggle = context.hitPanelToggle;
    const float turnX = static_cast<float>(toggle.width + 194);
    const float turnY = 61.0f;
    frame.PrependTranslate(turnX, turnY);
    frame.PrependRotate(90.0f);
    frame.DrawImage(toggle.image, ImageRect{toggle.state * toggle.width, 0, toggle.width, toggle.height},
                    ImageRect{0, 0, toggle.width, toggle.height});
    frame.PrependRotate(-90.0f);
    frame.PrependTranslate(-turnX, -turnY);
}

void DrawMainElements(AppContext& context, Canvas& frame) {
    DrawWhole(frame, context.mainGlass);
    DrawSprite(frame, context.monthPrevButton);
    DrawSprite(frame, context.monthNextButton);
    DrawSprite(frame, context.yearPrevButton);
    DrawSprite(frame, context.yearNextButton);
    DrawSprite(frame, context.todayButton);
}
