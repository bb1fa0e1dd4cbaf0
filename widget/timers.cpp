#include "widget/timers.h"

#include "widget/app_context.h"
#include "widget/navigation.h"
#include "widget/reminders.h"
#include "widget/settings.h"
#include "widget/skin.h"
#include "widget/input/input.h"
#include "widget/host.h"

namespace {

// Timer ticks, of both timers together, that the link line shows one entry.
constexpr uint16_t LinkTicksPerEntry = 5;

}  // namespace

void OnTimer(AppContext& context, Host& host, int id) {
    if (id == TooltipTimerId) {
        OnTooltipDue(context, host);
        return;
    }
    if (id == MenuTimerId) {
        OnMenuTimer(context, host);
        return;
    }
    if (++context.linkTicks >= LinkTicksPerEntry) {
        context.linkTicks = 0;
        if (!context.links.empty()) {
            context.linkIndex = (context.linkIndex + 1) % static_cast<int32_t>(context.links.size());
            host.RequestFrame();  // the link line shows the next caption
        }
    }
    if (id == ClockTimerId) OnClockTick(context, host);
    else if (id == RepeatTimerId) OnRepeatTick(context, host);
}

void OnClockTick(AppContext& context, Host& host) {
    const LocalTime now = host.Now();
    context.clockHour = now.hour;
    context.clockMinute = now.minute;
    context.clockSecond = now.second;
    host.RequestClockFrame();
    // The displayed date moves to the new day on the first tick of a new date, so a
    // tick that misses the second of midnight, or a machine that slept through it,
    // still shows the new day.
    if (now.year != context.clockYear || now.month != context.clockMonth || now.day != context.clockDay) {
        host.RequestFrame();
        const uint16_t year = context.displayYear, month = context.displayMonth;
        ShowClockDate(context, now);
        // Another month in the grid puts another day under the pointer: the tooltip of the
        // old one goes, and the next move of the pointer starts the wait for the new one.
        if (context.displayYear != year || context.displayMonth != month) EndDayHover(context, host);
        context.clockYear = now.year;
        context.clockMonth = now.month;
        context.clockDay = now.day;
    }
    if (const std::optional<Notification> reminder = DueReminder(context, now)) host.ShowNotification(*reminder);
    SaveChangedSettings(context, host);  // the day reminded of among them
}

void OnRepeatTick(AppContext& context, Host& host) {
    // The count stops at the delay: holding an arrow for hours must not wrap it.
    if (context.repeatTicks < RepeatDelayTicks) ++context.repeatTicks;
    if (context.repeatTicks < RepeatDelayTicks) return;

    for (const SkinRow& row : SkinRows()) {
        if (row.release != SkinCommand::stepDate || (context.*row.element).state != ButtonState::pressed) continue;
        StepDate(context, row.step);
        host.RequestFrame();
        return;
    }
}
