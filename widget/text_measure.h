// How wide a text is drawn, for the texts that the frame centres: the frame is laid
// out with the metrics of the fonts that draw it. Every canvas measures.
#pragma once
#include <cstdint>
#include <string_view>

#include "widget/text_style.h"

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The advance of the text on one line in the style, in pixels: from the first
    // glyph's origin to the end of the last, without any margin around the line.
    virtual float TextAdvance(TextStyle style, std::u16string_view text) = 0;

    // Another for every measure made, so that a frame part laid out with one measure's
    // advances is not taken for another's, even at the same address.
    uint64_t Serial() const { return serial_; }

private:
    static inline uint64_t made_ = 0;
    uint64_t serial_ = ++made_;
};
