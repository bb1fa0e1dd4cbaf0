#include "app/timers.h"

#include "app/app_context.h"
#include "app/navigation.h"
#include "ui/host.h"

namespace {

// Ticks of the auto-repeat before the first step: the held arrow steps with the fifth
// tick, 500 ms after the press, and with every tick after it.
constexpr uint16_t RepeatDelayTicks = 5;
// Timer ticks, of both timers together, that the link line shows one entry.
constexpr uint16_t LinkTicksPerEntry = 5;

}  // namespace

void OnTimer(AppContext& context, int id) {
    if (++context.linkTicks >= LinkTicksPerEntry) {
        context.linkTicks = 0;
        if (!context.links.empty())
            context.linkIndex = (context.linkIndex + 1) % static_cast<int32_t>(context.links.size());
    }
    if (id == ClockTimerId) OnClockTick(context);
    else if (id == RepeatTimerId) OnRepeatTick(context);
}

void OnClockTick(AppContext& context) {
    const LocalTime now = context.host->Now();
    context.clockHour = now.hour;
    context.clockMinute = now.minute;
    context.clockSecond = now.second;
    // The displayed date moves to the new day on the first tick of a new date, so a
    // tick that misses the second of midnight, or a machine that slept through it,
    // still shows the new day.
    if (now.year != context.clockYear || now.month != context.clockMonth || now.day != context.clockDay) {
        ShowClockDate(context, now);
        context.clockYear = now.year;
        context.clockMonth = now.month;
        context.clockDay = now.day;
    }
    context.host->RenderNow();
}

void OnRepeatTick(AppContext& context) {
    // The count stops at the delay: holding an arrow for hours must not wrap it.
    if (context.repeatTicks < RepeatDelayTicks) ++context.repeatTicks;
    if (context.repeatTicks < RepeatDelayTicks) return;

    SkinElement* arrow = nullptr;
    if (context.monthPrevButton.state == 2) {
        arrow = &context.monthPrevButton;
        StepMonthBack(context);
    } else if (context.monthNextButton.state == 2) {
        arrow = &context.monthNextButton;
        StepMonthForward(context);
    } else if (context.yearNextButton.state == 2) {
        arrow = &context.yearNextButton;
        StepYearForward(context);
    } else if (context.yearPrevButton.state == 2) {
        arrow = &context.yearPrevButton;
        StepYearBack(context);
    }
    if (arrow) context.host->Invalidate(arrow->hit);
}
