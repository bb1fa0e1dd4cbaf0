// The commands behind the clicks. A button acts in two halves: the press marks it
// pressed, and the release runs its command if it is still pressed. Picking a day,
// opening a link and moving the window act on the press.
#include <cassert>

#include "widget/app_context.h"
#include "widget/navigation.h"
#include "widget/settings.h"
#include "widget/skin.h"
#include "widget/timers.h"
#include "widget/frame_damage.h"
#include "widget/host.h"
#include "widget/input/input.h"

namespace {

// Runs the press; true when it handed the pointer to a window move.
bool Press(AppContext& context, Host& host, Point point) {
    // Every button is tested, so a press on one also clears a stale press of another. A
    // press on a button that is already pressed goes on to the next tests.
    const SkinRow* pressed = nullptr;
    for (const SkinRow& row : SkinRows())
        if (IsButton(row) && PressElement(context.*row.element, host, point)) pressed = &row;
    if (pressed) {
        if (pressed->release == SkinCommand::stepDate && PanelShown(context, pressed->panel)) {
            // The date steps on the release, or from the fifth repeat tick on.
            context.repeatTicks = 0;
            host.StopRepeatTimer();
            host.StartRepeatTimer();
        }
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

void RunCommand(AppContext& context, Host& host, const SkinRow& row) {
    switch (row.release) {
    case SkinCommand::none: break;
    case SkinCommand::closeWidget:
        SaveChangedSettings(context, host);  // the close button's way out skips every teardown
        host.ExitNow(0);
        break;
    case SkinCommand::toggleMainPanel:
        // Hiding the main panel hides the other two; showing it again leaves them hidden.
        context.mainPanelVisible = !context.mainPanelVisible;
        if (!context.mainPanelVisible) {
            context.hitPanelVisible = false;
            context.legendPanelVisible = false;
        }
        break;
    case SkinCommand::toggleLegendPanel:
        if (context.mainPanelVisible) context.legendPanelVisible = !context.legendPanelVisible;
        break;
    case SkinCommand::toggleHitPanel:
        if (context.mainPanelVisible) context.hitPanelVisible = !context.hitPanelVisible;
        break;
    case SkinCommand::previousLink: StepLink(context, -1); break;
    case SkinCommand::nextLink: StepLink(context, 1); break;
    case SkinCommand::showToday: ShowClockDate(context, host.Now()); break;
    case SkinCommand::toggleTenFastDays: context.tenFastDaysOn = !context.tenFastDaysOn; break;
    case SkinCommand::stepDate:
        // Only if the auto-repeat has not stepped yet.
        if (context.repeatTicks < RepeatDelayTicks) StepDate(context, row.step);
        break;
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

// The button released on runs its command while its panel is shown, and then shows
// hover: the pointer is still on it.
void OnButtonUp(AppContext& context, Host& host, Point point) {
    host.StopRepeatTimer();
    host.ReleasePointer();
    if (MenuIsOpen(context)) {
        MenuButtonUp(context, host, point);
        return;
    }
    for (const SkinRow& row : SkinRows()) {
        SkinElement& element = context.*row.element;
        if (!IsButton(row) || !IsReleasedOn(element, point)) continue;
        if (!PanelShown(context, row.panel)) return;
        RunCommand(context, host, row);
        element.state = ButtonState::hover;
        host.RequestFrame();
        return;
    }
}
