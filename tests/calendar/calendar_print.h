// Readable dates in test failure messages.
#pragma once
#include <ostream>

#include "calendar/gregorian.h"
#include "calendar/lunar.h"

inline void PrintTo(const SolarDate& d, std::ostream* os) { *os << d.year << "-" << d.month << "-" << d.day; }

inline void PrintTo(const LunarDate& d, std::ostream* os) {
    *os << "lunar " << d.year << (d.isLeapMonth ? " leap " : " ") << d.month << "/" << d.day;
}
