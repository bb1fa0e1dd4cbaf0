#include "cli/day_record.h"

#include "app/app_context.h"
#include "calendar/names.h"
#include "calendar/solar_terms.h"
#include "app/evaluate_day.h"

void ComputeDayRecord(AppContext& context, SolarDate date, DayRecord& record) {
    record.date = date;
    record.dayNumber = DayNumber(date.year, date.month, date.day);
    record.weekday = WeekdayOf(date.year, date.month, date.day);
    record.lunar = LunarFromDayNumber(record.dayNumber);
    record.lunarMonthDays = LunarMonthLength(record.lunar);

    record.weekdayName = WeekdayName(record.weekday);
    // Built character by character: GCC 12 warns falsely (-Wrestrict) on inserting
    // into a short u16string.
    record.lunarMonthName.clear();
    if (record.lunar.isLeapMonth) record.lunarMonthName.push_back(u'闰');
    for (char16_t c : LunarMonthName(record.lunar.month)) record.lunarMonthName.push_back(c);
    record.lunarDayName = LunarDayName(record.lunar.day);
    record.yearName = LunarYearName(record.lunar.year);
    record.sexagenaryDayName = SexagenaryDayName(SexagenaryDayIndex(record.dayNumber));

    record.termNumber = SolarTermNumber(date.year, date.month, date.day);
    record.termName = SolarTermName(record.termNumber);
    record.lunarFestival = LunarFestivalName(record.lunar);
    record.solarFestival = SolarFestivalName(date.month, date.day);
    record.label = DayLabel(date, record.lunar);

    context.displayYear = date.year;
    context.displayMonth = date.month;
    context.displayDay = date.day;
    record.total = EvaluateDay(context, date.day, record.lunar.month, record.lunar.day,
                               record.lunar.year);
    record.hits = context.dayHits;
    record.severity = SeverityClass(record.total);
    record.tenFastDaysOn = context.tenFastDaysOn != 0;
}

std::u16string LunarMonthText(const DayRecord& record) {
    return record.lunarMonthName + (record.lunarMonthDays == 30 ? u"大" : u"小");
}
