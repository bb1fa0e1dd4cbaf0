// The wheel over the month grid and the navigation keys. Both change the displayed date
// only by the steps the arrows and a day pick make, so the range and the day rules are
// theirs.
#include "widget/app_context.h"
#include "widget/navigation.h"
#include "widget/frame_damage.h"
#include "widget/host.h"
#include "widget/input/input.h"

namespace {

// The date moved: the tooltip, if any, showed a day the grid no longer holds there.
void DateChanged(AppContext& context, Host& host) {
    EndDayHover(context, host);
    host.RequestFrame();
}

}  // namespace

void OnMouseWheel(AppContext& context, Host& host, Point point, int32_t notches, bool shift) {
    if (MenuIsOpen(context) || notches == 0 || !context.mainPanelVisible || !PointInRect(context.mainGlass.hit, point)) return;
    void (*const step)(AppContext&) =
        notches < 0 ? (shift ? StepYearBack : StepMonthBack) : (shift ? StepYearForward : StepMonthForward);
    // A fast spin gives many notches at once; beyond the range's 1800 months they change nothing.
    const int32_t count = notches < 0 ? (notches < -2000 ? 2000 : -notches) : (notches > 2000 ? 2000 : notches);
    for (int32_t i = 0; i < count; ++i) step(context);
    DateChanged(context, host);
    OnMouseMove(context, host, point);  // the pointer now rests on another day: its tooltip waits anew
}

void OnKeyDown(AppContext& context, Host& host, NavigationKey key) {
    if (MenuIsOpen(context) || key == NavigationKey::menu || key == NavigationKey::enter ||
        key == NavigationKey::escape) {
        MenuKeyDown(context, host, key);
        return;
    }
    switch (key) {
    case NavigationKey::left: StepDays(context, -1); break;
    case NavigationKey::right: StepDays(context, 1); break;
    case NavigationKey::up: StepDays(context, -7); break;
    case NavigationKey::down: StepDays(context, 7); break;
    case NavigationKey::pageUp: StepMonthBack(context); break;
    case NavigationKey::pageDown: StepMonthForward(context); break;
    case NavigationKey::home: ShowClockDate(context, host.Now()); break;
    case NavigationKey::enter:
    case NavigationKey::escape:
    case NavigationKey::menu: break;
    }
    DateChanged(context, host);
}
