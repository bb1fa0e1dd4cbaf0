// The drawing surface a backend offers for the widget's frames: Cairo on Linux, GDI+ on
// Windows, a recorder in the tests. It lives as long as the window: the skin's images
// are decoded and the text styles made once, when it is created.
#pragma once
#include <string_view>

#include "ui/draw_list.h"

class Canvas {
public:
    virtual ~Canvas() = default;

    // Source pixels outside the image contribute nothing.
    virtual void DrawImage(const ImageOp& op) = 0;
    // The text's shadow, then the text (see TextOp).
    virtual void DrawText(const TextOp& op) = 0;

    // The advance of the text on one line in the style, in pixels.
    virtual float TextAdvance(TextStyle style, std::u16string_view text) = 0;
    // Every frame pixel that drawing the op may touch, its shadow included.
    virtual Rect TextBounds(const TextOp& op) = 0;
};

// Draws every op of the list in order.
void ReplayFrame(const DrawList& frame, Canvas& canvas);
