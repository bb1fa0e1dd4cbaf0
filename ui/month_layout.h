// Where the days of a month sit: seven columns from Sunday, up to six rows. The grid
// draws by it and the day hit test reads it back.
#pragma once
#include <cstdint>

struct MonthGrid {
    uint16_t monthDays;  // 28 to 31
    int firstWeekday;    // of the 1st, 0 Sunday to 6 Saturday
    int rowCount;        // 4, 5 or 6
    uint16_t gridTop;    // 160 for six rows, else 170
};

inline constexpr int GridLeft = 10;        // left edge of column 0 for the hit test
inline constexpr int CellWidth = 28;
inline constexpr int CellHeight = 30;
inline constexpr int DayAnchorLeft = 16;   // x of the day number in column 0

MonthGrid MonthGridOf(uint16_t year, uint16_t month);
