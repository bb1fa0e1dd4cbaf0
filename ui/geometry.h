// Window-pixel geometry of the 330 x 455 frame: origin top left, y downward.
#pragma once
#include <cstdint>

inline constexpr int32_t FrameWidth = 330;
inline constexpr int32_t FrameHeight = 455;

struct Point {
    int32_t x;  // signed: a captured pointer left of or above the window is negative
    int32_t y;
};

struct Rect {       // right and bottom lie outside
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct ImageRect {  // an image's source or destination area
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

inline bool PointInRect(const Rect& r, Point p) {
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

using Argb = uint32_t;  // 0xAARRGGBB
