// The commands behind the clicks. A button acts in two halves: the press marks it
// pressed, and the release runs its command if it is still pressed. Picking a day,
// opening a link and moving the window act on the press.
#include <cassert>

#include "widget/app_context.h"
#include "widget/navigation.h"
#include "widget/settings.h"
#include "widget/timers.h"
#include "widget/frame_damage.h"
#include "widget/host.h"
#include "widget/input/input.h"

namespace {

// After its command a button shows hover: the pointer is still on it.
void FinishCommand(SkinElement& element, Host& host) {
    element.state = ButtonState::hover;
    host.RequestFrame();
}

// Runs the press; true when it handed the pointer to a window move.
bool Press(AppContext& context, Host& host, Point point) {
    // A press on a button that is already pressed goes on to the next tests.
    SkinElement* const buttons[] = {
        &context.closeButton,      &context.mainPanelToggle, &context.legendPanelToggle,
        &context.todayButton,      &context.hitPanelToggle,  &context.tenFastDaysCheck,
        &context.linkPrevButton,   &context.linkNextButton,
    };
    for (SkinElement* button : buttons)
        if (PressElement(*button, host, point)) return false;

    // All four arrows are tested, so a press on one also clears a stale press of another.
    bool arrowPressed = PressElement(context.yearPrevButton, host, point);
    arrowPressed |= PressElement(context.yearNextButton, host, point);
    arrowPressed |= PressElement(context.monthPrevButton, host, point);
    arrowPressed |= PressElement(context.monthNextButton, host, point);
    if (context.mainPanelVisible && arrowPressed) {
        // The date steps on the release, or from the fifth repeat tick on.
        context.repeatTicks = 0;
        host.StopRepeatTimer();
        host.StartRepeatTimer();
        return false;
    }

    // A press anywhere on the main glass never moves the window.
    if (PointInRect(context.mainGlass.hit, point)) {
        SelectDayAt(context, host, point);
        return false;
    }
    if (PointInRect(context.linkRect, point)) {
        assert(context.linkIndex >= 0 && context.linkIndex < static_cast<int32_t>(context.links.size()));
        if (!context.links.empty()) host.OpenAddress(context.links[context.linkIndex].address);
        return false;
    }
    host.BeginWindowMove();
    return true;
}

// After the last entry comes the first; the new entry stays for a full five ticks.
void StepLink(AppContext& context, int32_t step) {
    const int32_t count = static_cast<int32_t>(context.links.size());
    if (count > 0) context.linkIndex = (context.linkIndex + step + count) % count;
    context.linkTicks = 0;
}

// The first of the top area's buttons released on runs its command.
void ReleaseTopButtons(AppContext& context, Host& host, Point point) {
    if (IsReleasedOn(context.linkNextButton, point)) {
        StepLink(context, 1);
        FinishCommand(context.linkNextButton, host);
    } else if (IsReleasedOn(context.linkPrevButton, point)) {
        StepLink(context, -1);
        FinishCommand(context.linkPrevButton, host);
    } else if (IsReleasedOn(context.mainPanelToggle, point)) {
        // Hiding the main panel hides the other two; showing it again leaves them hidden.
        context.mainPanelVisible = !context.mainPanelVisible;
        if (!context.mainPanelVisible) {
            context.hitPanelVisible = false;
            context.legendPanelVisible = false;
        }
        FinishCommand(context.mainPanelToggle, host);
    } else if (IsReleasedOn(context.legendPanelToggle, point)) {
        if (context.mainPanelVisible) context.legendPanelVisible = !context.legendPanelVisible;
        FinishCommand(context.legendPanelToggle, host);
    } else if (IsReleasedOn(context.hitPanelToggle, point)) {
        if (context.mainPanelVisible) context.hitPanelVisible = !context.hitPanelVisible;
        FinishCommand(context.hitPanelToggle, host);
    }
}

// The today button and the arrows of the main panel. An arrow steps on its release only
// if the auto-repeat has not stepped yet.
void ReleaseMainButtons(AppContext& context, Host& host, Point point) {
    if (IsReleasedOn(context.todayButton, point)) {
        ShowClockDate(context, host.Now());
        FinishCommand(context.todayButton, host);
    }
    struct Arrow {
        SkinElement& element;
        void (*step)(AppContext&);
    };
    const Arrow arrows[] = {
        {context.yearNextButton, StepYearForward},
        {context.yearPrevButton, StepYearBack},
        {context.monthPrevButton, StepMonthBack},
        {context.monthNextButton, StepMonthForward},
    };
    for (const Arrow& arrow : arrows) {
        if (!IsReleasedOn(arrow.element, point)) continue;
        if (context.repeatTicks < RepeatDelayTicks) arrow.step(context);
        FinishCommand(arrow.element, host);
        return;
    }
}

}  // namespace

void OnButtonDown(AppContext& context, Host& host, Point point) {
    if (MenuIsOpen(context)) {
        MenuButtonDown(context, host, point);
        return;
    }
    // A press puts the tooltip away; it comes back only after the pointer has left the cell.
    if (context.tooltipDay != 0) {
        context.tooltipDay = 0;
        host.RequestFrame();
    }
    host.StopTooltipTimer();
    // Held from the press to the release, so that a release outside the window still
    // ends the auto-repeat and the pressed button; a window move holds the pointer itself.
    if (!Press(context, host, point)) host.CapturePointer();
}

void OnButtonUp(AppContext& context, Host& host, Point point) {
    host.StopRepeatTimer();
    host.ReleasePointer();
    if (MenuIsOpen(context)) {
        MenuButtonUp(context, host, point);
        return;
    }
    if (IsReleasedOn(context.closeButton, point)) {
        SaveChangedSettings(context, host);  // the close button's way out skips every teardown
        host.ExitNow(0);
    }
    ReleaseTopButtons(context, host, point);
    if (context.mainPanelVisible) ReleaseMainButtons(context, host, point);
    if (context.legendPanelVisible && IsReleasedOn(context.tenFastDaysCheck, point)) {
        context.tenFastDaysOn = !context.tenFastDaysOn;
        FinishCommand(context.tenFastDaysCheck, host);
    }
}
