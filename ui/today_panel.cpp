// The texts of the top area (the displayed date, its weekday, the clock and the lunar
// line) and the header of the main panel.
#include <string>

#include "app/app_context.h"
#include "calendar/day_facts.h"
#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "calendar/names.h"
#include "rules/verdict.h"
#include "ui/frame.h"
#include "ui/palette.h"
#include "ui/panels.h"
#include "ui/text_format.h"

namespace {

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t ClockColour = 0xA8E8F8;

constexpr const char16_t* WeekdayLabels[7] = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};

}  // namespace

void DrawTodayPanel(AppContext& context, Canvas& frame) {
    const uint16_t year = context.displayYear;
    const uint16_t month = context.displayMonth;
    const uint16_t day = context.displayDay;

    const std::u16string dateLine =
        ZeroPadded(year, 4) + u"年" + ZeroPadded(month, 2) + u"月" + ZeroPadded(day, 2) + u"日 ";
    DrawShadowedText(false, frame, dateLine, 15, White, 17, 15);
    DrawShadowedText(false, frame, WeekdayName(WeekdayOf(year, month, day)), 15, White, 135, 14);
    const std::u16string clock = ZeroPadded(context.clockHour, 2) + u":" + ZeroPadded(context.clockMinute, 2) +
                                 u":" + ZeroPadded(context.clockSecond, 2);
    DrawShadowedText(true, frame, clock, 35, ClockColour, 22, 30);

    const int32_t dayNumber = DayNumber(year, month, day);
    const LunarDate lunar = LunarFromDayNumber(dayNumber);

    // The hit list is drawn right after its evaluation: the month grid evaluates every
    // day of the month later in the frame and leaves dayHits to the last one.
    if (context.hitPanelVisible == 1) {
        const Verdict verdict = Evaluate(FactsOf({year, month, day}), RuleOptions{context.tenFastDaysOn == 1});
        context.dayHits.assign(verdict.Hits().begin(), verdict.Hits().end());
        DrawHitList(context, frame);
    }

    const StaticText monthText = LunarMonthText(lunar.month, lunar.isLeapMonth, LunarMonthLength(lunar));
    const int n = static_cast<int>(monthText.utf16().size());
    if (n < 3 || n > 5) return;
    // About 14 pixels a character: the month text is centred on x 105 and the year and
    // day texts keep a character's gap on either side of it.
    DrawShadowedText(false, frame, monthText, 14, White, static_cast<float>(105 - 7 * n), 65);
    DrawShadowedText(false, frame, LunarYearName(lunar.year), 14, White, static_cast<float>(35 - 7 * n), 65);
    DrawShadowedText(false, frame, SexagenaryDayName(SexagenaryDayIndex(dayNumber)), 14, White,
                     static_cast<float>(120 + 7 * n), 65);

    DrawLinkCaption(context, frame);
}

void DrawMonthCaption(AppContext& context, Canvas& frame) {
    DrawShadowedText(false, frame, ZeroPadded(context.displayYear, 4) + u"年", 14, White, 35, 114);
    DrawShadowedText(false, frame, ZeroPadded(context.displayMonth, 2) + u"月", 14, White, 116, 114);
}

void DrawWeekdayHeader(Canvas& frame) {
    for (int column = 0; column < 7; ++column) {
        DrawShadowedText(false, frame, WeekdayLabels[column], 14, WeekdayHeaderColours[column],
                         static_cast<float>(16 + 28 * column), 139);
    }
}
