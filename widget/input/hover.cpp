// What lies under the pointer: hover frames of the buttons, the hand over the link
// line, the day cell that waits for its tooltip, the press test of one button and the
// day test of the month grid.
#include "widget/app_context.h"
#include "widget/timers.h"
#include "widget/frame_damage.h"
#include "widget/host.h"
#include "widget/input/input.h"
#include "widget/month_layout.h"
#include "widget/month_view.h"
#include "widget/skin.h"

namespace {

// A pressed button keeps its pressed frame while the pointer stays on it; leaving it
// clears the press, so coming back shows hover and the release is no click.
void HoverElement(SkinElement& element, Host& host, Point point) {
    if (PointInRect(element.hit, point)) {
        if (element.state == ButtonState::normal) {
            element.state = ButtonState::hover;
            host.RequestFrame();
        }
    } else if (element.state != ButtonState::normal) {
        element.state = ButtonState::normal;
        host.RequestFrame();
    }
}

void ClearLinkHover(AppContext& context, Host& host) {
    if (!context.linkHover) return;
    context.linkHover = false;
    host.RequestFrame();
}

void HideTooltip(AppContext& context, Host& host) {
    if (context.tooltipDay == 0) return;
    context.tooltipDay = 0;
    host.RequestFrame();
}

// A new cell under the pointer hides the tooltip of the old one and waits anew.
void FollowDayHover(AppContext& context, Host& host, Point point) {
    uint16_t day = 0;
    if (context.mainPanelVisible)
        day = DayAt(DisplayedMonthGrid(context), point).value_or(0);
    if (day == context.hoverDay) return;
    context.hoverDay = day;
    HideTooltip(context, host);
    if (day != 0) host.StartTooltipTimer();
    else host.StopTooltipTimer();
}

}  // namespace

void OnTooltipDue(AppContext& context, Host& host) {
    host.StopTooltipTimer();  // one-shot
    if (context.hoverDay == 0 || context.hoverDay == context.tooltipDay) return;
    context.tooltipDay = context.hoverDay;
    host.RequestFrame();
}

void EndDayHover(AppContext& context, Host& host) {
    context.hoverDay = 0;
    host.StopTooltipTimer();
    HideTooltip(context, host);
}

void OnMouseMove(AppContext& context, Host& host, Point point) {
    if (MenuIsOpen(context)) {
        MenuPointerMoved(context, host, point);
        return;
    }
    // Buttons of hidden panels follow the pointer too; they are simply not drawn.
    for (const SkinRow& row : SkinRows())
        if (IsButton(row)) HoverElement(context.*row.element, host, point);

    if (PointInRect(context.linkRect, point)) {
        // The window's own cursor is the arrow and comes back before every move, so the
        // hand is set on each move over the link line.
        host.SetHandCursor();
        if (!context.linkHover) {
            context.linkHover = true;
            host.RequestFrame();
        }
    } else {
        ClearLinkHover(context, host);
    }
    FollowDayHover(context, host, point);
}

// As a move to a point outside every button and cell: a pressed button loses its press
// too, so a release back on it is no click, and a day's tooltip goes.
void OnPointerLeave(AppContext& context, Host& host) {
    OnMenuPointerLeave(context, host);
    for (const SkinRow& row : SkinRows()) {
        SkinElement& button = context.*row.element;
        if (!IsButton(row) || button.state == ButtonState::normal) continue;
        button.state = ButtonState::normal;
        host.RequestFrame();
    }
    ClearLinkHover(context, host);
    EndDayHover(context, host);
}

bool PressElement(SkinElement& element, Host& host, Point point) {
    if (PointInRect(element.hit, point)) {
        if (element.state == ButtonState::pressed) return false;
        element.state = ButtonState::pressed;
        host.RequestFrame();
        return true;
    }
    if (element.state != ButtonState::normal) {
        element.state = ButtonState::normal;
        host.RequestFrame();
    }
    return false;
}

bool IsReleasedOn(const SkinElement& element, Point point) {
    return PointInRect(element.hit, point) && element.state == ButtonState::pressed;
}

void SelectDayAt(AppContext& context, Host& host, Point point) {
    const std::optional<uint16_t> day = DayAt(DisplayedMonthGrid(context), point);
    if (!day) return;
    context.displayDay = *day;
    host.RequestFrame();
}
