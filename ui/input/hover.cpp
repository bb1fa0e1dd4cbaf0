// What lies under the pointer: hover frames of the buttons, the hand over the link
// line, the press test of one button and the day test of the month grid.
#include <array>

#include "app/app_context.h"
#include "ui/host.h"
#include "ui/input/input.h"
#include "ui/month_layout.h"

namespace {

// A pressed button keeps its pressed frame while the pointer stays on it; leaving it
// clears the press, so coming back shows hover and the release is no click.
void HoverElement(AppContext& context, SkinElement& element, Point point) {
    if (PointInRect(element.hit, point)) {
        if (element.state == 0) {
            element.state = 1;
            context.host->Invalidate(element.hit);
        }
    } else if (element.state != 0) {
        element.state = 0;
        context.host->Invalidate(element.hit);
    }
}

// The twelve buttons with hover frames, in the order they follow the pointer.
// Buttons of hidden panels follow it too; they are simply not drawn.
auto HoverButtons(AppContext& context) {
    return std::array<SkinElement*, 12>{
        &context.closeButton,     &context.mainPanelToggle, &context.legendPanelToggle,
        &context.todayButton,     &context.yearPrevButton,  &context.yearNextButton,
        &context.monthPrevButton, &context.monthNextButton, &context.hitPanelToggle,
        &context.tenFastDaysCheck, &context.linkPrevButton, &context.linkNextButton,
    };
}

void ClearLinkHover(AppContext& context) {
    if (context.linkHover == 0) return;
    context.linkHover = 0;
    context.host->Invalidate(context.linkRect);
}

}  // namespace

void OnMouseMove(AppContext& context, Point point) {
    for (SkinElement* button : HoverButtons(context)) HoverElement(context, *button, point);

    if (PointInRect(context.linkRect, point)) {
        // The window's own cursor is the arrow and comes back before every move, so the
        // hand is set on each move over the link line.
        context.host->SetHandCursor();
        if (context.linkHover != 1) {
            context.linkHover = 1;
            context.host->Invalidate(context.linkRect);
        }
    } else {
        ClearLinkHover(context);
    }
}

// As a move to a point outside every button: a pressed button loses its press too,
// so a release back on it is no click.
void OnPointerLeave(AppContext& context) {
    for (SkinElement* button : HoverButtons(context)) {
        if (button->state == 0) continue;
        button->state = 0;
        context.host->Invalidate(button->hit);
    }
    ClearLinkHover(context);
}

int PressElement(AppContext& context, SkinElement& element, Point point) {
    if (PointInRect(element.hit, point)) {
        if (element.state == 2) return 0;
        element.state = 2;
        context.host->Invalidate(element.hit);
        return 1;
    }
    if (element.state != 0) {
        element.state = 0;
        context.host->Invalidate(element.hit);
    }
    return 0;
}

void SelectDayAt(AppContext& context, Point point) {
    const MonthGrid grid = MonthGridOf(context.displayYear, context.displayMonth);
    // The rows start where the grid was last drawn.
    const Rect gridRect{GridLeft, context.gridTop, GridLeft + 7 * CellWidth,
                        context.gridTop + CellHeight * grid.rowCount};
    if (!PointInRect(gridRect, point)) return;
    const int row = (point.y - context.gridTop) / CellHeight;
    const int column = (point.x - GridLeft) / CellWidth;
    const int day = row * 7 + column - grid.firstWeekday + 1;
    if (day < 1 || day > grid.monthDays) return;
    context.displayDay = static_cast<uint16_t>(day);
    context.host->RenderNow();
}
