/*
 * Maps a month's days to cells and pixels and back: cells count from 0 at the top left, so the 1st
 * is cell firstColumn, and the placing functions and DayAt must keep to that same count.
 */
#include "widget/month_layout.h"

#include <cassert>

MonthGrid MonthGridOf(uint16_t year, uint16_t month, WeekStart weekStart) {
    MonthGrid grid;
    grid.monthDays = SolarMonthDays(year, month);
    grid.weekStart = weekStart;
    grid.firstColumn = WeekColumn(WeekdayOf(year, month, 1), weekStart);
    // The last day's cell fixes the rows: 30 days from column 6 end in cell 35, so six rows; 28
    // from column 0 end in cell 27, so four.
    grid.rowCount = (grid.firstColumn + grid.monthDays - 1) / 7 + 1;
    grid.gridTop = grid.rowCount == 6 ? 160 : 170;
    return grid;
}

CellPlace CellPlaceOf(const MonthGrid& grid, uint16_t day) {
    assert(day >= 1 && day <= grid.monthDays);
    const int cell = grid.firstColumn + day - 1;
    return CellPlace{DayAnchorLeft + CellWidth * (cell % 7), grid.gridTop + CellHeight * (cell / 7)};
}

Rect CellRectOf(const MonthGrid& grid, uint16_t day) {
    assert(day >= 1 && day <= grid.monthDays);
    const int cell = grid.firstColumn + day - 1;
    const int left = GridLeft + CellWidth * (cell % 7), top = grid.gridTop + CellHeight * (cell / 7);
    return Rect{left, top, left + CellWidth, top + CellHeight};
}

std::optional<uint16_t> DayAt(const MonthGrid& grid, Point point) {
    const Rect gridRect{GridLeft, grid.gridTop, GridLeft + 7 * CellWidth, grid.gridTop + CellHeight * grid.rowCount};
    // Tested before dividing: integer division rounds toward zero, so a point just left of the
    // grid would count as column 0.
    if (!PointInRect(gridRect, point)) return std::nullopt;
    const int row = (point.y - grid.gridTop) / CellHeight;
    const int column = (point.x - GridLeft) / CellWidth;
    const int day = row * 7 + column - grid.firstColumn + 1;
    if (day < 1 || day > grid.monthDays) return std::nullopt;
    return static_cast<uint16_t>(day);
}
