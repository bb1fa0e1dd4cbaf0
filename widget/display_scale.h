// The display scale: device pixels per unit of the frame's layout. The layout is in
// units of the 330 x 455 frame; a window at scale s is round(330 s) x round(455 s)
// pixels, and every coordinate is multiplied by s when drawn and divided by s when a
// pointer point comes back.
#pragma once
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/message.h"
#include "widget/geometry.h"

inline constexpr double MinScale = 1;
inline constexpr double MaxScale = 4;

// One device coordinate: a unit edge at v lands on the pixel edge round(v s), so that
// rectangles that meet in units meet in pixels.
inline int32_t ToDevice(double v, double s) { return static_cast<int32_t>(std::lround(v * s)); }

// The device pixels of a unit rectangle, taken outward so that no partly covered pixel
// is lost. At s = 1 it is the rectangle itself.
inline Rect ToDevice(const Rect& r, double s) {
    return Rect{static_cast<int32_t>(std::floor(r.left * s)), static_cast<int32_t>(std::floor(r.top * s)),
                static_cast<int32_t>(std::ceil(r.right * s)), static_cast<int32_t>(std::ceil(r.bottom * s))};
}

// The unit rectangle that holds a device one.
inline Rect ToUnits(const Rect& r, double s) {
    return Rect{static_cast<int32_t>(std::floor(r.left / s)), static_cast<int32_t>(std::floor(r.top / s)),
                static_cast<int32_t>(std::ceil(r.right / s)), static_cast<int32_t>(std::ceil(r.bottom / s))};
}

// The unit under a device pixel: the last unit edge u with round(u s) at or before the
// pixel, so that a hit rectangle [l, r) takes exactly the pixels from round(l s) to
// round(r s) - 1, those its image is drawn on. At s = 1 every point stays.
inline int32_t ToUnits(int32_t pixel, double s) { return static_cast<int32_t>(std::ceil((pixel + 0.5) / s)) - 1; }
inline Point ToUnits(Point p, double s) { return Point{ToUnits(p.x, s), ToUnits(p.y, s)}; }

// The window's size in device pixels.
inline int32_t DeviceFrameWidth(double s) { return ToDevice(FrameWidth, s); }
inline int32_t DeviceFrameHeight(double s) { return ToDevice(FrameHeight, s); }

// Where a widget without settings starts on a screen `screenWidth` pixels wide, its top
// left: its right edge 80 units inside the screen's, its top 30 units down; on a screen
// too narrow for that, at the left edge.
inline Point WindowPlace(int32_t screenWidth, double s) {
    return Point{std::max(screenWidth - ToDevice(410, s), 0), ToDevice(30, s)};
}

// A scale given by the user, "1" to "4" with a fraction ("1.5", "2.25"); nothing for
// anything else.
std::optional<double> ParseScale(std::string_view text);

// The scale a display's dots per inch give (96 dpi is 1), kept from 1 to 4.
double ScaleFromDpi(double dpi);

// The words for the accepted scales, for an error line (ChooseScale's lines hold them too).
inline constexpr std::string_view AcceptedScales = "a number from 1 to 4, such as 1.5 or 2";

// The scale the user chose for a widget program: the value of its `--scale S` (`given`),
// else the environment's VESHTAR_SCALE (`environment`, null when unset). `scale` is
// empty when neither is given, and the platform's scale holds; `error` is the one line
// for a bad value.
struct ScaleChoice {
    std::optional<double> scale;
    Message error;
};
ScaleChoice ChooseScale(std::optional<std::string_view> given, const char* environment);
