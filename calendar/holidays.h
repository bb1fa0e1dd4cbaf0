// The official days off (休) and the make-up working days (班) of the years whose
// notices are known. A year's notice may reach back into the December before it (the
// New Year holiday), so a December date is also looked up in the next year's list.
// A year without a list is not known: its days have no mark, and nothing is guessed.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "calendar/gregorian.h"

struct HolidayMark {
    std::u16string name;  // the holiday the day belongs to, as the notice names it: 春节
    bool off;             // true: a day off (休); false: a working day in place of one (班)
};

struct HolidayDay {
    int32_t dayNumber;  // DayNumber of the date
    HolidayMark mark;
};

// One year's list, as its file gives it: the days in date order, each once.
struct HolidayYear {
    int year = 0;
    std::vector<HolidayDay> days;
};

class HolidayTable {
public:
    // Adds the year's list, replacing one held for the same year.
    void Put(HolidayYear year);

    // The mark of date, or nullptr for a day that follows the ordinary week (or lies in
    // a year without a list).
    const HolidayMark* Find(SolarDate date) const;
    // Whether a list for the year is held.
    bool Covers(int year) const;
    // The year's list, or nullptr.
    const HolidayYear* Year(int year) const;
    // The years held, in order.
    std::vector<int> Years() const;
    // Another number after every Put, in any table: what is drawn from a table may be
    // kept while its table and revision stay the same.
    uint64_t Revision() const { return revision_; }

private:
    std::map<int, HolidayYear> years_;
    uint64_t revision_ = 0;
};
