#include "ui/month_layout.h"

#include <cassert>

#include "calendar/gregorian.h"

MonthGrid MonthGridOf(uint16_t year, uint16_t month) {
    MonthGrid grid;
    grid.monthDays = SolarMonthDays(year, month);
    grid.firstWeekday = WeekdayOf(year, month, 1);
    grid.rowCount = (grid.firstWeekday + grid.monthDays - 1) / 7 + 1;
    grid.gridTop = grid.rowCount == 6 ? 160 : 170;
    return grid;
}

CellPlace CellPlaceOf(const MonthGrid& grid, uint16_t day) {
    assert(day >= 1 && day <= grid.monthDays);
    const int cell = grid.firstWeekday + day - 1;
    return CellPlace{DayAnchorLeft + CellWidth * (cell % 7), grid.gridTop + CellHeight * (cell / 7)};
}

std::optional<uint16_t> DayAt(const MonthGrid& grid, Point point) {
    const Rect gridRect{GridLeft, grid.gridTop, GridLeft + 7 * CellWidth, grid.gridTop + CellHeight * grid.rowCount};
    if (!PointInRect(gridRect, point)) return std::nullopt;
    const int row = (point.y - grid.gridTop) / CellHeight;
    const int column = (point.x - GridLeft) / CellWidth;
    const int day = row * 7 + column - grid.firstWeekday + 1;
    if (day < 1 || day > grid.monthDays) return std::nullopt;
    return static_cast<uint16_t>(day);
}
