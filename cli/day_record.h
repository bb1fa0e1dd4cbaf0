// Everything the command line tells about one date, computed through the core.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/festivals.h"
#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "rules/rule_hit.h"

struct AppContext;

struct DayRecord {
    SolarDate date{};
    int32_t dayNumber = 0;
    int weekday = 0;                       // 0 Sunday to 6 Saturday
    LunarDate lunar{};
    uint16_t lunarMonthDays = 0;           // 29 or 30: the month that holds the date
    std::u16string weekdayName;            // 星期六
    std::u16string lunarMonthName;         // 正月; 闰六月 in a leap month
    std::u16string lunarDayName;           // 十五
    std::u16string yearName;               // 丁酉鸡年
    std::u16string sexagenaryDayName;      // 己巳日
    int termNumber = 0;                    // 1 to 24, 0 when no term falls on the date
    std::u16string_view termName;          // empty when none
    std::u16string_view lunarFestival;     // empty when none
    std::u16string_view solarFestival;     // empty when none
    DayLabelText label{};                  // what the month grid prints under the day
    std::vector<RuleHit> hits;             // in evaluation order
    uint16_t total = 0;
    int severity = 0;                      // the grid's colour class, 0 to 7
    bool tenFastDaysOn = true;
};

// Fills record for date (within 1901-2050), evaluating it with context's
// tenFastDaysOn; sets the context's displayed date to it. The record's strings and
// hit list keep their storage from one call to the next.
void ComputeDayRecord(AppContext& context, SolarDate date, DayRecord& record);

// The today panel's month text: 闰 for a leap month, the month name, 大 or 小.
std::u16string LunarMonthText(const DayRecord& record);
