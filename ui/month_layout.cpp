#include "ui/month_layout.h"

#include "calendar/gregorian.h"

MonthGrid MonthGridOf(uint16_t year, uint16_t month) {
    MonthGrid grid;
    grid.monthDays = SolarMonthDays(year, month);
    grid.firstWeekday = WeekdayOf(year, month, 1);
    grid.rowCount = (grid.firstWeekday + grid.monthDays - 1) / 7 + 1;
    grid.gridTop = grid.rowCount == 6 ? 160 : 170;
    return grid;
}
