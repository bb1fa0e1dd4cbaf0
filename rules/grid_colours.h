// The month grid's colours (0xRRGGBB; every text is drawn opaque) that the widget and
// the terminal both draw: the weekday header, the day numbers by severity class, the
// labels by kind.
#pragma once
#include <cstdint>

#include "calendar/festivals.h"

// The header's weekdays from Sunday: Sunday red, Saturday green, the rest white.
inline constexpr uint32_t WeekdayHeaderColours[7] = {0xFF6969, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                                     0xFFFFFF, 0xFFFFFF, 0x0EF55F};

// Indexed by SeverityClass: totals 0 to 6, and 7 or more.
inline constexpr uint32_t SeverityColours[8] = {
    0xFFFFFF,  // 0 white
    0x00FF80,  // 1 green
    0x0080FF,  // 2 blue
    0xA953FF,  // 3 purple
    0xFF80C0,  // 4 pink
    0xFF8040,  // 5 orange
    0xFF0000,  // 6 red
    0x000000,  // 7 or more black
};

inline constexpr uint32_t LabelColour(DayLabelKind kind) {
    switch (kind) {
    case DayLabelKind::festival: return 0xFF6969;
    case DayLabelKind::solarTerm: return 0xD6F737;
    case DayLabelKind::plain: break;
    }
    return 0xFFFFFF;
}
