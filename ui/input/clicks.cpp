// The commands behind the clicks. A button acts in two halves: the press marks it
// (state 2), and the release runs its command if it is still pressed. Picking a day,
// opening a link and moving the window act on the press.
#include "app/app_context.h"
#include "app/navigation.h"
#include "ui/host.h"
#include "ui/input/input.h"

namespace {

constexpr uint16_t Pressed = 2;
constexpr uint16_t Hover = 1;

void Toggle(int32_t& flag) { flag = flag == 0 ? 1 : 0; }

bool IsReleasedOn(const SkinElement& element, Point point) {
    return PointInRect(element.hit, point) && element.state == Pressed;
}

// After its command a button shows hover: the pointer is still on it.
void FinishCommand(AppContext& context, SkinElement& element) {
    element.state = Hover;
    context.host->Invalidate(element.hit);
}

// The close button and the main-panel toggle: a press on one that is already pressed
// goes on to the other tests.
bool PressTopButton(AppContext& context, SkinElement& element, Point point) {
    if (PointInRect(element.hit, point)) {
        if (element.state == Pressed) return false;
        element.state = Pressed;
        context.host->Invalidate(element.hit);
        return true;
    }
    if (element.state != 0) {
        element.state = 0;
        context.host->Invalidate(element.hit);
    }
    return false;
}

// Runs the press; true when it handed the pointer to a window move.
bool Press(AppContext& context, Point point) {
    if (PressTopButton(context, context.closeButton, point)) return false;
    if (PressTopButton(context, context.mainPanelToggle, point)) return false;

    SkinElement* const buttons[] = {
        &context.legendPanelToggle, &context.todayButton,    &context.hitPanelToggle,
        &context.tenFastDaysCheck,  &context.linkPrevButton, &context.linkNextButton,
    };
    for (SkinElement* button : buttons)
        if (PressElement(context, *button, point)) return false;

    // All four arrows are tested, so a press on one also clears a stale press of another.
    int arrowPressed = PressElement(context, context.yearPrevButton, point);
    arrowPressed |= PressElement(context, context.yearNextButton, point);
    arrowPressed |= PressElement(context, context.monthPrevButton, point);
    arrowPressed |= PressElement(context, context.monthNextButton, point);
    if (context.mainPanelVisible == 1 && arrowPressed) {
        // The date steps on the release, or from the fifth repeat tick on.
        context.repeatTicks = 0;
        context.host->StopRepeatTimer();
        context.host->StartRepeatTimer();
        return false;
    }

    // A press anywhere on the main glass never moves the window.
    if (PointInRect(context.mainGlass.hit, point)) {
        SelectDayAt(context, point);
        return false;
    }
    if (PointInRect(context.linkRect, point)) {
        if (context.linkIndex >= 0 && context.linkIndex < static_cast<int32_t>(context.links.size()))
            context.host->OpenAddress(context.links[context.linkIndex].address);
        return false;
    }
    context.host->BeginWindowMove();
    return true;
}

// After the last entry comes the first; the new entry stays for a full five ticks.
void StepLink(AppContext& context, int32_t step) {
    const int32_t count = static_cast<int32_t>(context.links.size());
    if (count > 0) context.linkIndex = (context.linkIndex + step + count) % count;
    context.linkTicks = 0;
}

// The first of the top area's buttons released on runs its command.
void ReleaseTopButtons(AppContext& context, Point point) {
    if (IsReleasedOn(context.linkNextButton, point)) {
        StepLink(context, 1);
        FinishCommand(context, context.linkNextButton);
    } else if (IsReleasedOn(context.linkPrevButton, point)) {
        StepLink(context, -1);
        FinishCommand(context, context.linkPrevButton);
    } else if (IsReleasedOn(context.mainPanelToggle, point)) {
        // Hiding the main panel hides the other two; showing it again leaves them hidden.
        Toggle(context.mainPanelVisible);
        if (context.mainPanelVisible == 0) {
            context.hitPanelVisible = 0;
            context.legendPanelVisible = 0;
        }
        FinishCommand(context, context.mainPanelToggle);
    } else if (IsReleasedOn(context.legendPanelToggle, point)) {
        if (context.mainPanelVisible == 1) Toggle(context.legendPanelVisible);
        FinishCommand(context, context.legendPanelToggle);
    } else if (IsReleasedOn(context.hitPanelToggle, point)) {
        if (context.mainPanelVisible == 1) Toggle(context.hitPanelVisible);
        FinishCommand(context, context.hitPanelToggle);
    }
}

// The today button and the arrows of the main panel. An arrow steps on its release only
// if the auto-repeat has not stepped yet.
void ReleaseMainButtons(AppContext& context, Point point) {
    if (IsReleasedOn(context.todayButton, point)) {
        ShowClockDate(context, context.host->Now());
        FinishCommand(context, context.todayButton);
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
        if (context.repeatTicks < 5) arrow.step(context);
        FinishCommand(context, arrow.element);
        return;
    }
}

}  // namespace

void OnButtonDown(AppContext& context, Point point) {
    // Held from the press to the release, so that a release outside the window still
    // ends the auto-repeat and the pressed button; a window move holds the pointer itself.
    if (!Press(context, point)) context.host->CapturePointer();
}

void OnButtonUp(AppContext& context, Point point) {
    context.host->StopRepeatTimer();
    context.host->ReleasePointer();
    if (IsReleasedOn(context.closeButton, point)) context.host->ExitNow(0);
    ReleaseTopButtons(context, point);
    if (context.mainPanelVisible == 1) ReleaseMainButtons(context, point);
    if (context.legendPanelVisible == 1 && IsReleasedOn(context.tenFastDaysCheck, point)) {
        Toggle(context.tenFastDaysOn);
        FinishCommand(context, context.tenFastDaysCheck);
    }
}
