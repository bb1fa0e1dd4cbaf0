// The texts of the top area (the displayed date, its weekday, the clock with the day's
// holiday mark, and the lunar line) and the header of the main panel.
#include <cmath>
#include <string>

#include "widget/app_context.h"
#include "calendar/day_facts.h"
#include "calendar/holidays.h"
#include "calendar/names.h"
#include "widget/draw_list.h"
#include "widget/month_view.h"
#include "widget/palette.h"
#include "widget/panels.h"
#include "widget/text_measure.h"
#include "calendar/zero_padded.h"

namespace {

constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t ClockColour = 0xA8E8F8;

constexpr const char16_t* WeekdayLabels[7] = {u"日", u"一", u"二", u"三", u"四", u"五", u"六"};

// The displayed day's 休 or 班 right of the clock, level with the middle of its digits,
// at one place whatever the time reads.
// Its holiday's name would not fit before the panel toggles: the tooltip gives it.
void DrawClockHoliday(const HolidayMark& holiday, float clockEnd, DrawList& frame) {
    DrawHolidayBadge(frame, holiday, static_cast<int32_t>(clockEnd) + 7, 39);
}

}  // namespace

void DrawTodayDate(const MonthView& view, DrawList& frame) {
    const DayFacts& facts = view.displayedDay;
    const SolarDate date = facts.date;
    const std::u16string dateLine = ZeroPadded(date.year, 4) + u"年" + ZeroPadded(date.month, 2) + u"月" +
                                    ZeroPadded(date.day, 2) + u"日 ";
    DrawGlassText(frame, TextStyle::plain15, dateLine, White, 17, 15);
    DrawGlassText(frame, TextStyle::plain15, WeekdayName(facts.weekday), White, 135, 14);
}

std::array<char16_t, 8> ClockCharacters(const AppContext& context) {
    const auto digit = [](int value) { return static_cast<char16_t>(u'0' + value % 10); };
    const int h = context.clockHour, m = context.clockMinute, s = context.clockSecond;
    return {digit(h / 10), digit(h), u':', digit(m / 10), digit(m), u':', digit(s / 10), digit(s)};
}

TextOp ClockText(const AppContext& context) {
    const std::array<char16_t, 8> clock = ClockCharacters(context);
    return GlassText(TextStyle::bold35, std::u16string_view(clock.data(), clock.size()), ClockColour, 22, 30);
}

void DrawClock(const AppContext& context, DrawList& frame) {
    frame.clock = frame.ops.size();
    frame.ops.push_back(ClockText(context));
}

void DrawTodayDetails(const AppContext& context, const MonthView& view, TextMeasure& measure, DrawList& frame) {
    const DayFacts& facts = view.displayedDay;
    if (const HolidayMark* holiday = HolidayMarkOf(context, facts.date))
        DrawClockHoliday(*holiday, std::ceil(22 + measure.TextAdvance(TextStyle::bold35, u"00:00:00")), frame);

    // The hit list lies under every later layer of the frame.
    DrawHitList(view.displayedHits, measure, frame);

    const LunarDate& lunar = facts.lunar;
    const std::u16string_view monthText = LunarMonthText(lunar.month, lunar.isLeapMonth, facts.lunarMonthDays);
    const int n = static_cast<int>(monthText.size());
    if (n < 3 || n > 5) return;
    // The month text is centred on x 105, and the year and day texts keep a gap of
    // about a character (14 and 15 pixels) on either side of it, all on whole pixels.
    const std::u16string_view yearText = LunarYearName(lunar.year);
    const float monthWidth = measure.TextAdvance(TextStyle::plain14, monthText);
    const float monthX = std::floor(105 - monthWidth / 2);
    const float yearX = std::floor(monthX - 14 - measure.TextAdvance(TextStyle::plain14, yearText));
    const float dayX = std::floor(monthX + monthWidth + 15);
    DrawGlassText(frame, TextStyle::plain14, monthText, White, monthX, 65);
    DrawGlassText(frame, TextStyle::plain14, yearText, White, yearX, 65);
    DrawGlassText(frame, TextStyle::plain14, SexagenaryDayName(facts.dayIndex), White, dayX, 65);

    DrawLinkCaption(context, measure, frame);
}

void DrawMonthCaption(const AppContext& context, DrawList& frame) {
    DrawGlassText(frame, TextStyle::plain14, ZeroPadded(context.displayYear, 4) + u"年", White, 35, 114);
    DrawGlassText(frame, TextStyle::plain14, ZeroPadded(context.displayMonth, 2) + u"月", White, 116, 114);
}

void DrawWeekdayHeader(const AppContext& context, DrawList& frame) {
    for (int column = 0; column < 7; ++column) {
        const int weekday = WeekdayOfColumn(column, context.weekStart);
        DrawGlassText(frame, TextStyle::plain14, WeekdayLabels[weekday], WeekdayHeaderColours[weekday],
                         static_cast<float>(16 + 28 * column), 139);
    }
}
