#include "cli/holiday_periods.h"

#include <algorithm>

std::vector<HolidayPeriod> HolidayPeriods(const HolidayTable& holidays, SolarDate from, SolarDate to) {
    const int32_t rangeFirst = DayNumber(from.year, from.month, from.day);
    const int32_t rangeLast = DayNumber(to.year, to.month, to.day);
    std::vector<HolidayPeriod> periods;
    // A year's list may start in the December before it.
    for (int year = from.year; year <= to.year + 1; ++year) {
        const HolidayYear* list = holidays.Year(year);
        if (!list) continue;
        // Only the days whose mark this list gives: another year's list may hold a date too.
        std::vector<const HolidayDay*> days;
        for (const HolidayDay& day : list->days) {
            if (holidays.Find(SolarFromDayNumber(day.dayNumber)) == &day.mark) days.push_back(&day);
        }
        const size_t yearStart = periods.size();
        for (size_t i = 0; i < days.size();) {
            size_t end = i + 1;
            while (end < days.size() && days[end]->dayNumber == days[end - 1]->dayNumber + 1 &&
                   days[end]->mark.off == days[i]->mark.off && days[end]->mark.name == days[i]->mark.name) {
                ++end;
            }
            const int32_t start = days[i]->dayNumber, last = days[end - 1]->dayNumber;
            if (last >= rangeFirst && start <= rangeLast) {
                periods.push_back({days[i]->mark.name, days[i]->mark.off, start, last, std::max(start, rangeFirst),
                                   std::min(last, rangeLast), {}});
            }
            i = end;
        }
        for (size_t p = yearStart; p < periods.size(); ++p) {
            if (!periods[p].off) continue;
            for (const HolidayDay* day : days) {
                if (!day->mark.off && day->mark.name == periods[p].name) periods[p].workdays.push_back(day->dayNumber);
            }
        }
    }
    std::sort(periods.begin(), periods.end(),
              [](const HolidayPeriod& a, const HolidayPeriod& b) { return a.start < b.start; });
    return periods;
}
