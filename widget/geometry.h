// Window-pixel geometry of the 330 x 455 frame: origin top left, y downward.
#pragma once
#include <cstdint>

inline constexpr int32_t FrameWidth = 330;
inline constexpr int32_t FrameHeight = 455;

struct Point {
    int32_t x;  // signed: a captured pointer left of or above the window is negative
    int32_t y;
    bool operator==(const Point&) const = default;
};

struct Rect {       // right and bottom lie outside
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    bool operator==(const Rect&) const = default;
};

struct ImageRect {  // an image's source or destination area
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
    bool operator==(const ImageRect&) const = default;
};

inline bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// The smallest rectangle holding both; either may be empty.
inline Rect Union(const Rect& a, const Rect& b) {
    if (IsEmpty(a)) return b;
    if (IsEmpty(b)) return a;
    return Rect{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
                a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}

// The common part; {0, 0, 0, 0} when there is none.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const Rect r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                 a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
    return IsEmpty(r) ? Rect{0, 0, 0, 0} : r;
}

// Whether every pixel of inner lies in outer.
inline bool Holds(const Rect& outer, const Rect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

inline bool PointInRect(const Rect& r, Point p) {
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

using Argb = uint32_t;  // 0xAARRGGBB
