// The month grid's colours (0xAARRGGBB) with the names the legend gives them.
#pragma once
#include <cstdint>
#include <string_view>

#include "calendar/festivals.h"

struct SeverityColour {
    uint32_t argb;
    std::u16string_view name;  // as the legend names it: 白 for 白色为正常. and so on
};

// Indexed by SeverityClass: totals 0 to 6, and 7 or more.
inline constexpr SeverityColour SeverityColours[8] = {
    {0xFFFFFFFF, u"白"}, {0xFF00FF80, u"绿"}, {0xFF0080FF, u"蓝"}, {0xFFA953FF, u"紫"},
    {0xFFFF80C0, u"粉"}, {0xFFFF8040, u"橙"}, {0xFFFF0000, u"红"}, {0xFF000000, u"黑"},
};

inline constexpr uint32_t LabelColour(DayLabelKind kind) {
    switch (kind) {
        case DayLabelKind::festival: return 0xFFFF6969;
        case DayLabelKind::solarTerm: return 0xFFD6F737;
        case DayLabelKind::plain: break;
    }
    return 0xFFFFFFFF;
}

// The weekday header's colours: Sunday red, Saturday green, the rest white.
inline constexpr uint32_t WeekdayHeaderColour(int column) {
    return column == 0 ? 0xFFFF6969 : column == 6 ? 0xFF0EF55F : 0xFFFFFFFF;
}
