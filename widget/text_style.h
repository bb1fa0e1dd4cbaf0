// The text styles of the frame: every text is drawn in 黑体 in one of these. A backend
// makes a font for each once, when the widget starts, and keeps it for the window's life.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

enum class TextStyle : uint8_t {
    plain9,    // the day labels of the month grid
    plain12,   // the hit list
    bold12,    // 十斋日 beside the check box
    plain13,   // the link caption and the legend lines
    plain14,   // the lunar line, the month caption, the weekday header, the day numbers
    plain15,   // the date line and its weekday
    bold18,    // 等级划分
    bold35,    // the clock
};

inline constexpr int TextStyleCount = 8;

struct TextStyleInfo {
    std::u16string_view face;
    int cellHeight;  // ascent plus descent, pixels
    bool bold;       // weight 700, else 400
};

inline constexpr std::array<TextStyleInfo, TextStyleCount> TextStyles = {{
    {u"黑体", 9, false},
    {u"黑体", 12, false},
    {u"黑体", 12, true},
    {u"黑体", 13, false},
    {u"黑体", 14, false},
    {u"黑体", 15, false},
    {u"黑体", 18, true},
    {u"黑体", 35, true},
}};

constexpr const TextStyleInfo& StyleOf(TextStyle style) { return TextStyles[static_cast<size_t>(style)]; }
