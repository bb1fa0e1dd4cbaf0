#include "widget/skin.h"

#include <cassert>

#include "widget/app_context.h"
#include "widget/draw_list.h"

namespace {

using enum SkinImageId;
using enum SkinCommand;
using enum SkinPanel;

constexpr DateStep MonthBack{-1, 0}, MonthForward{1, 0}, YearBack{0, -1}, YearForward{0, 1};

// Sizes double as sprite frame sizes. A few are taller than their frames
// (monthNextButton, todayButton, mainPanelToggle) or shorter than their image
// (topGlass); the rows beyond an image draw nothing, and take the pointer all the same.
constexpr SkinRow SkinTable[] = {
    {&AppContext::topGlass,          smallGlass,     0,   0,   220, 120},
    {&AppContext::closeButton,       closeCross,     188, 10,  20,  17,  top,    closeWidget},
    {&AppContext::mainPanelToggle,   calendarSymbol, 188, 28,  20,  17,  top,    toggleMainPanel},
    {&AppContext::legendPanelToggle, rightArrow,     194, 46,  14,  15,  top,    toggleLegendPanel},
    // Turned a quarter clockwise, the arrow covers 15 x 14 from its place, and takes the
    // pointer where it would lie unturned, a pixel right and two down.
    {&AppContext::hitPanelToggle,    rightArrow,     193, 61,  14,  15,  top,    toggleHitPanel, {}, Rect{194, 63, 208, 78}},
    {&AppContext::linkPrevButton,    leftArrow,      15,  85,  14,  15,  top,    previousLink},
    {&AppContext::linkNextButton,    rightArrow,     190, 85,  14,  15,  top,    nextLink},
    {&AppContext::mainGlass,         mainGlass,      0,   100, 220, 255},
    {&AppContext::yearPrevButton,    leftArrow,      20,  115, 14,  15,  main,   stepDate, YearBack},
    {&AppContext::yearNextButton,    rightArrow,     85,  115, 14,  15,  main,   stepDate, YearForward},
    {&AppContext::monthPrevButton,   leftArrow,      102, 115, 14,  15,  main,   stepDate, MonthBack},
    {&AppContext::monthNextButton,   rightArrow,     150, 115, 14,  30,  main,   stepDate, MonthForward},
    {&AppContext::todayButton,       todayWord,      173, 110, 34,  35,  main,   showToday},
    {&AppContext::tallGlass,         tallGlass,      210, 5,   120, 350},
    {&AppContext::bottomGlass,       bottomGlass,    0,   344, 320, 111},
    {&AppContext::dayHighlight,      dayHighlight,   0,   0,   48,  48},
    {&AppContext::tenFastDaysCheck,  checkBox,       212, 55,  14,  14,  legend, toggleTenFastDays},
};

}  // namespace

std::span<const SkinRow> SkinRows() { return SkinTable; }

bool IsButton(const SkinRow& row) { return row.release != SkinCommand::none; }

bool PanelShown(const AppContext& context, SkinPanel panel) {
    switch (panel) {
    case SkinPanel::top: return true;
    case SkinPanel::main: return context.mainPanelVisible;
    case SkinPanel::legend: return context.legendPanelVisible;
    }
    return true;
}

void DrawWhole(DrawList& frame, const SkinElement& element, SkinImageId image) {
    frame.ops.push_back(ImageOp{image, ImageRect{0, 0, element.width, element.height},
                                ImageRect{element.x, element.y, element.width, element.height}});
}

void DrawWhole(DrawList& frame, const SkinElement& element) { DrawWhole(frame, element, element.image); }

void LayOutSkinElements(AppContext& context) {
    for (const SkinRow& row : SkinTable) {
        const Rect drawn{row.x, row.y, row.x + row.width, row.y + row.height};
        context.*row.element =
            SkinElement{row.image, row.x, row.y, row.width, row.height, row.hit.value_or(drawn), ButtonState::normal};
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
    // drawn at the origin of a space turned about the top right corner of its place
    // (208, 61), it covers x 193-208, y 61-75.
    const SkinElement& toggle = context.hitPanelToggle;
    frame.ops.push_back(ImageOp{toggle.image,
                                ImageRect{FrameIndex(toggle.state) * toggle.width, 0, toggle.width, toggle.height},
                                ImageRect{0, 0, toggle.width, toggle.height}, true,
                                Point{toggle.x + toggle.height, toggle.y}});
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
