// How well each text of a real Cairo frame stands out, over a flat desktop colour.
// A text's colour as the eye sees it (with whatever is drawn over it, such as the
// bottom glass or the day highlight) is compared, as a WCAG contrast ratio, with
// what lies behind its glyphs when the frame is drawn without it, and with its own
// shadow; the better of the two counts.
#pragma once
#include <functional>
#include <vector>

#include "app/app_context.h"
#include "ui/draw_list.h"

struct Desktop {
    const char* name;
    uint32_t rgb;  // 0xRRGGBB
};

struct TextContrast {
    TextOp text;
    const char* desktop;
    double behind;  // against what lies behind the glyphs
    double shadow;  // against the text's own shadow, 1 where none shows
    double Best() const { return behind > shadow ? behind : shadow; }
};

// WCAG 2 contrast ratio of two relative luminances, from 1 to 21.
double ContrastRatio(double luminanceA, double luminanceB);

// Relative luminance of an 8-bit sRGB colour, 0xRRGGBB.
double RelativeLuminance(uint32_t rgb);

// The cell height of the text's style, in pixels.
int SizeOf(const TextOp& text);

// Draws the context's frame and measures every text that `wanted` picks and that
// has pixels in the frame, over each desktop. Texts follow the frame's drawing order.
std::vector<TextContrast> MeasureTexts(const AppContext& context, const std::vector<Desktop>& desktops,
                                       const std::function<bool(const TextOp&)>& wanted);
