// The widget's colours beyond the month grid's (rules/grid_colours.h): the panels that
// float over the frame and the legend's words for the severity colours.
#pragma once
#include <cstdint>

#include "calendar/static_text.h"
#include "rules/grid_colours.h"
#include "widget/geometry.h"

// The panels that float over the frame, the day tooltip and the menu: the smoked
// glass's dark, opaque, with the glass's light rim, dark enough for every severity
// colour but black.
inline constexpr Argb PanelBorder = 0xF09CC8E8;
inline constexpr Argb PanelFill = 0xFF070B12;
inline constexpr int32_t PanelRadius = 6;

// The legend's words for each class and for its colour (黑色为顶级.), indexed by SeverityClass.
inline constexpr StaticText SeverityClassNames[8] = {Text<u"正常">, Text<u"一级">, Text<u"二级">, Text<u"三级">,
                                                     Text<u"四级">, Text<u"五级">, Text<u"六级">, Text<u"顶级">};
inline constexpr StaticText SeverityColourNames[8] = {Text<u"白色">, Text<u"绿色">, Text<u"蓝色">, Text<u"紫色">,
                                                      Text<u"粉色">, Text<u"橙色">, Text<u"红色">, Text<u"黑色">};
