// One drawable, clickable piece of the skin: its image, place, size and hit rectangle
// from the skin's layout, and the button state the pointer gives it.
#pragma once
#include <cstdint>

#include "widget/geometry.h"
#include "widget/skin_image_id.h"

// Also the sprite frame drawn: normal 0, hover 1, pressed 2.
enum class ButtonState : uint8_t { normal, hover, pressed };

struct SkinElement {
    SkinImageId image = SkinImageId::smallGlass;
    int32_t x = 0;       // destination rectangle; width and height are also
    int32_t y = 0;       // the size of one sprite frame
    int32_t width = 0;
    int32_t height = 0;
    Rect hit{};          // where the pointer acts on it
    ButtonState state = ButtonState::normal;
};

inline constexpr int32_t FrameIndex(ButtonState state) { return static_cast<int32_t>(state); }
