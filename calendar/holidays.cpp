#include "calendar/holidays.h"

#include <algorithm>

namespace {

const HolidayMark* FindIn(const HolidayYear& year, int32_t dayNumber) {
    auto at = std::lower_bound(year.days.begin(), year.days.end(), dayNumber,
                               [](const HolidayDay& day, int32_t n) { return day.dayNumber < n; });
    return at != year.days.end() && at->dayNumber == dayNumber ? &at->mark : nullptr;
}

}  // namespace

void HolidayTable::Put(HolidayYear year) {
    static uint64_t lastRevision = 0;
    const int key = year.year;
    years_.insert_or_assign(key, std::move(year));
    revision_ = ++lastRevision;
}

const HolidayMark* HolidayTable::Find(SolarDate date) const {
    const int32_t n = DayNumber(date.year, date.month, date.day);
    if (const HolidayYear* own = Year(date.year)) {
        if (const HolidayMark* mark = FindIn(*own, n)) return mark;
    }
    if (date.month != 12) return nullptr;
    const HolidayYear* next = Year(date.year + 1);
    return next ? FindIn(*next, n) : nullptr;
}

bool HolidayTable::Covers(int year) const { return years_.contains(year); }

const HolidayYear* HolidayTable::Year(int year) const {
    auto at = years_.find(year);
    return at != years_.end() ? &at->second : nullptr;
}

std::vector<int> HolidayTable::Years() const {
    std::vector<int> years;
    for (const auto& [year, list] : years_) years.push_back(year);
    return years;
}
