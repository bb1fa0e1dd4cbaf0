// The month grid's colours with the names the legend gives them, for the terminal.
#pragma once
#include <cstdint>

#include "calendar/static_text.h"
#include "rules/grid_colours.h"

// As the legend names them: 白 for 白色为正常. and so on; indexed by SeverityClass.
inline constexpr StaticText SeverityNames[8] = {Text<u"白">, Text<u"绿">, Text<u"蓝">, Text<u"紫">,
                                                Text<u"粉">, Text<u"橙">, Text<u"红">, Text<u"黑">};

// 休 in the red of the rest days' heads, 班 in a working grey-blue.
inline constexpr uint32_t HolidayOffColour = 0xFF6969;
inline constexpr uint32_t HolidayWorkColour = 0x8FA8C8;

inline constexpr uint32_t Opaque(uint32_t rgb) { return 0xFF000000 | rgb; }

// No colour of our own: the terminal's default text colour, which shows on a light
// terminal as on a dark one.
inline constexpr uint32_t TerminalDefault = 0;

// The colour of a severity class on the terminal: class 0, white in the widget, keeps
// the terminal's default, as white text vanishes on a light background.
inline constexpr uint32_t SeverityTerminalColour(int severityClass) {
    return severityClass == 0 ? TerminalDefault : Opaque(SeverityColours[severityClass]);
}
