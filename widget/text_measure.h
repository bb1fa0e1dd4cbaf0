// How wide a text is drawn, for the texts that the frame centres: the frame is laid
// out with the metrics of the fonts that draw it. Every canvas measures.
#pragma once
#include <string_view>

#include "widget/text_style.h"

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The advance of the text on one line in the style, in pixels: from the first
    // glyph's origin to the end of the last, without any margin around the line.
    virtual float TextAdvance(TextStyle style, std::u16string_view text) = 0;
};
