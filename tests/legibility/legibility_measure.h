// How well each text of a real frame reads, as its user sees it over a desktop: the
// text's core colour against the pixels around it. The measure needs only the frame's
// pixels, so that the Linux canvas and the Windows one are held to it alike.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "widget/draw_list.h"

// A frame's pixels, row by row from the top: 0xAARRGGBB, premultiplied.
struct FrameImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;
};

// Draws a whole frame onto a fully transparent surface of the canvas's scale.
using FrameDrawer = std::function<FrameImage(const DrawList&)>;

// A desktop under the frame, pixel for pixel (0xRRGGBB).
struct Desktop {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;
};

Desktop FlatDesktop(std::string name, uint32_t rgb, int width, int height);
// A busy wallpaper: blocks of random colours, about 12 units a side, from a fixed seed,
// blurred a little, so that neighbouring blocks still differ strongly.
Desktop BusyDesktop(int width, int height, double scale);
// Black, white, #3a6ea5, #808080 and the busy one, at the frame's size.
std::vector<Desktop> TestDesktops(int width, int height, double scale);

struct TextContrast {
    TextOp text;
    std::string desktop;
    double ratio;  // WCAG 2 contrast, 1 to 21: the worst patch around the text
};

// WCAG 2 contrast ratio of two relative luminances, and the relative luminance of an
// 8-bit sRGB colour (0xRRGGBB).
double ContrastRatio(double luminanceA, double luminanceB);
double RelativeLuminance(uint32_t rgb);

// Every text of the list that `wanted` picks and that has ink in the frame, over each
// desktop: its core colour (the median luminance of the glyph pixels its own copy
// covers at 80 % or more of its peak coverage, each with its anti-aliasing taken out
// against what lies under it) against the median of each patch (12 units of the band)
// of the pixels within 3 units around its ink's box that belong to no text and no
// shadow; the worst patch counts. A text under a later panel (the tooltip, the menu)
// is not seen and not measured. Texts follow the frame's order.
std::vector<TextContrast> MeasureTexts(const DrawList& list, double scale, const FrameDrawer& draw,
                                       const std::vector<Desktop>& desktops,
                                       const std::function<bool(const TextOp&)>& wanted);

// The mark a text must reach: 4.5:1 under 18 pixels, 3:1 from 18 up.
double MarkOf(const TextOp& text);
