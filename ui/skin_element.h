// One drawable, clickable piece of the skin, and the ids of the ten skin images.
#pragma once
#include <cstdint>

#include "ui/geometry.h"

struct SkinImage;

struct SkinElement {
    SkinImage* image = nullptr;  // decoded once at start-up, kept until the process ends
    int32_t x = 0;               // destination rectangle; width and height are also
    int32_t y = 0;               // the size of one sprite frame
    int32_t width = 0;
    int32_t height = 0;
    Rect hit{};                  // where the pointer acts on it
    uint16_t state = 0;          // 0 normal, 1 hover, 2 pressed; the sprite frame drawn
};

enum SkinImageId : int {
    CheckBoxImage = 116,        // 28 x 14, 2 frames: empty, ticked
    TallGlassImage = 1102,      // 110 x 335
    CalendarSymbolImage = 1103, // 80 x 16, 4 frames
    DayHighlightImage = 1104,   // 32 x 32
    CloseCrossImage = 1106,     // 80 x 17, 4 frames
    LeftArrowImage = 1107,      // 56 x 15, 4 frames
    TodayWordImage = 1108,      // 136 x 21, 4 frames
    MainGlassImage = 1109,      // 220 x 255
    SmallGlassImage = 1110,     // 220 x 130
    RightArrowImage = 1111,     // 56 x 15, 4 frames
};
