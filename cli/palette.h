// The month grid's colours with the names the legend gives them, for the terminal.
#pragma once
#include <cstdint>
#include <string_view>

#include "calendar/festivals.h"
#include "ui/palette.h"

// As the legend names them: 白 for 白色为正常. and so on; indexed by SeverityClass.
inline constexpr std::u16string_view SeverityNames[8] = {u"白", u"绿", u"蓝", u"紫", u"粉", u"橙", u"红", u"黑"};

inline constexpr uint32_t Opaque(uint32_t rgb) { return 0xFF000000 | rgb; }
