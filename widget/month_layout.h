// Where the days of a month sit: seven columns from the week's first day (Sunday or
// Monday), up to six rows. The grid, its header and the day tooltip are placed by it
// and the day hit test reads it.
#pragma once
#include <cstdint>
#include <optional>

#include "calendar/gregorian.h"
#include "widget/geometry.h"

struct MonthGrid {
    uint16_t monthDays;  // 28 to 31
    WeekStart weekStart; // the weekday of column 0
    int firstColumn;     // the column of the 1st, 0 to 6
    int rowCount;        // 4, 5 or 6
    int gridTop;         // 160 for six rows, else 170
};

inline constexpr int GridLeft = 10;        // left edge of column 0 for the hit test
inline constexpr int CellWidth = 28;
inline constexpr int CellHeight = 30;
inline constexpr int DayAnchorLeft = 16;   // x of the day number in column 0

struct CellPlace {
    int x, y;  // the day number's anchor
};

MonthGrid MonthGridOf(uint16_t year, uint16_t month, WeekStart weekStart);
CellPlace CellPlaceOf(const MonthGrid& grid, uint16_t day);  // day 1 to monthDays
Rect CellRectOf(const MonthGrid& grid, uint16_t day);        // the cell the hit test gives the day
// The day whose cell holds the point, or none outside the grid's days.
std::optional<uint16_t> DayAt(const MonthGrid& grid, Point point);
