// What lies under the pointer: hover frames of the buttons, the hand over the link
// line, the press test of one button and the day test of the month grid.
#include "app/app_context.h"
#include "ui/host.h"
#include "ui/input/input.h"
#include "ui/month_layout.h"

namespace {

// A pressed button keeps its pressed frame while the pointer stays on it; leaving it
// clears the press, so coming back shows hover and the release is no click.
void HoverElement(SkinElement& element, Host& host, Point point) {
    if (PointInRect(element.hit, point)) {
        if (element.state == ButtonState::normal) {
            element.state = ButtonState::hover;
            host.Invalidate(element.hit);
        }
    } else if (element.state != ButtonState::normal) {
        element.state = ButtonState::normal;
        host.Invalidate(element.hit);
    }
}

}  // namespace

void OnMouseMove(AppContext& context, Host& host, Point point) {
    // Buttons of hidden panels follow the pointer too; they are simply not drawn.
    SkinElement* const buttons[] = {
        &context.closeButton,     &context.mainPanelToggle, &context.legendPanelToggle,
        &context.todayButton,     &context.yearPrevButton,  &context.yearNextButton,
        &context.monthPrevButton, &context.monthNextButton, &context.hitPanelToggle,
        &context.tenFastDaysCheck, &context.linkPrevButton, &context.linkNextButton,
    };
    for (SkinElement* button : buttons) HoverElement(*button, host, point);

    if (PointInRect(context.linkRect, point)) {
        // The window's own cursor is the arrow and comes back before every move, so the
        // hand is set on each move over the link line.
        host.SetHandCursor();
        if (!context.linkHover) {
            context.linkHover = true;
            host.Invalidate(context.linkRect);
        }
    } else if (context.linkHover) {
        context.linkHover = false;
        host.Invalidate(context.linkRect);
    }
}

bool PressElement(SkinElement& element, Host& host, Point point) {
    if (PointInRect(element.hit, point)) {
        if (element.state == ButtonState::pressed) return false;
        element.state = ButtonState::pressed;
        host.Invalidate(element.hit);
        return true;
    }
    if (element.state != ButtonState::normal) {
        element.state = ButtonState::normal;
        host.Invalidate(element.hit);
    }
    return false;
}

bool IsReleasedOn(const SkinElement& element, Point point) {
    return PointInRect(element.hit, point) && element.state == ButtonState::pressed;
}

void SelectDayAt(AppContext& context, Host& host, Point point) {
    const std::optional<uint16_t> day = DayAt(MonthGridOf(context.displayYear, context.displayMonth), point);
    if (!day) return;
    context.displayDay = *day;
    host.RenderNow();
}
