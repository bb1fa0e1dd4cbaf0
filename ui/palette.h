// The month grid's colours (0xRRGGBB; every text is drawn opaque): the weekday header,
// the day numbers by severity class, the labels by kind. The legend panel explains the
// severity colours.
#pragma once
#include <cstdint>

#include "calendar/festivals.h"
#include "calendar/static_text.h"
#include "ui/geometry.h"

// The header's weekdays from Sunday: Sunday red, Saturday green, the rest white.
inline constexpr uint32_t WeekdayHeaderColours[7] = {0xFF6969, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                                     0xFFFFFF, 0xFFFFFF, 0x0EF55F};

// The panels that float over the frame, the day tooltip and the menu: the smoked
// glass's dark, opaque, with the glass's light rim, dark enough for every severity
// colour but black.
inline constexpr Argb PanelBorder = 0xF09CC8E8;
inline constexpr Argb PanelFill = 0xFF070B12;
inline constexpr int32_t PanelRadius = 6;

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

// The legend's words for each class and for its colour (黑色为顶级.), indexed by SeverityClass.
inline constexpr StaticText SeverityClassNames[8] = {Text<u"正常">, Text<u"一级">, Text<u"二级">, Text<u"三级">,
                                                     Text<u"四级">, Text<u"五级">, Text<u"六级">, Text<u"顶级">};
inline constexpr StaticText SeverityColourNames[8] = {Text<u"白色">, Text<u"绿色">, Text<u"蓝色">, Text<u"紫色">,
                                                      Text<u"粉色">, Text<u"橙色">, Text<u"红色">, Text<u"黑色">};

inline constexpr uint32_t LabelColour(DayLabelKind kind) {
    switch (kind) {
    case DayLabelKind::festival: return 0xFF6969;
    case DayLabelKind::solarTerm: return 0xD6F737;
    case DayLabelKind::plain: break;
    }
    return 0xFFFFFF;
}
