// The month as one paint shows it, built once from the state: each day's cell with
// its number, severity colour and label, the highlighted day, and the facts and rule
// hits of the displayed day.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/day_facts.h"
#include "calendar/holidays.h"
#include "rules/verdict.h"
#include "widget/geometry.h"
#include "widget/month_layout.h"

struct AppContext;

struct DayCell {
    uint16_t day;
    int x, y;                  // the day number's anchor
    Argb numberColour;         // by the day's severity class
    std::u16string label;      // solar term, festival or lunar name
    Argb labelColour;          // by the label's kind
    int labelX;                // a three-character label starts 4 pixels further left
    bool highlighted;          // the displayed day
    const HolidayMark* holiday;  // 休 or 班, or none; held by the context's holiday table
    bool severest;             // a total above 6: the number sits on a chip
    bool today;                // the clock's date
};

struct MonthView {
    MonthGrid grid;
    std::vector<DayCell> cells;        // days 1 to monthDays while the main panel is shown, else none
    DayFacts displayedDay;             // of the displayed day number, also one past the month's end
    std::vector<RuleHit> displayedHits;  // while the hit panel is shown, else none
    uint64_t serial;                   // another for every view made: a view kept unchanged keeps its own
};

MonthView MonthViewOf(const AppContext& context);
// The same, kept from the last call while what it reads of the context stays the same:
// the clock's ticks leave the month as it is. Good until the next call.
const MonthView& KeptMonthViewOf(const AppContext& context);
// The layout of the displayed month, in the weeks of the context.
MonthGrid DisplayedMonthGrid(const AppContext& context);
// The day's 休 or 班 while the holiday marks are on, or none (also for a year without a list).
const HolidayMark* HolidayMarkOf(const AppContext& context, SolarDate date);
