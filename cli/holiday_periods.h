// The holidays of a range as a calendar shows them: each run of consecutive days off
// of one holiday (春节 2026-02-15 to 2026-02-23) and each run of its make-up working
// days is one period.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/gregorian.h"
#include "calendar/holidays.h"

struct HolidayPeriod {
    std::u16string name;
    bool off;
    int32_t start;  // the day number of its first day, and of its last, whole
    int32_t end;
    int32_t first;  // the same, held to the range
    int32_t last;
    std::vector<int32_t> workdays;  // of a period off: the make-up working days of its holiday that year
};

// The periods with a day from `from` to `to`, in date order.
std::vector<HolidayPeriod> HolidayPeriods(const HolidayTable& holidays, SolarDate from, SolarDate to);
