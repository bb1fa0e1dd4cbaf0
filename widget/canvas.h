// The drawing surface a backend offers for the widget's frames: Cairo on Linux, GDI+ on
// Windows, a recorder in the tests. It lives as long as the window: the skin's images
// are decoded and the text styles made once, when it is created.
#pragma once
#include <string_view>

#include "widget/draw_list.h"
#include "widget/text_measure.h"

class Canvas : public TextMeasure {
public:
    virtual ~Canvas() = default;

    // Source pixels outside the image contribute nothing.
    virtual void DrawImage(const ImageOp& op) = 0;
    // The text's shadow, then the text (see TextOp).
    virtual void DrawText(const TextOp& op) = 0;
    // The op's rounded rectangle, anti-aliased, composited over the frame.
    virtual void Fill(const FillOp& op) = 0;

    // Every frame pixel that drawing the op may touch, its shadow included.
    virtual Rect TextBounds(const TextOp& op) = 0;
    // Every frame pixel where drawing after in place of before may differ; a backend
    // that draws a text from its characters' pictures may name fewer than both bounds.
    virtual Rect TextChange(const TextOp& before, const TextOp& after) {
        return Union(TextBounds(before), TextBounds(after));
    }
    // The text left the screen, replaced in place by another: a canvas that keeps a
    // picture of each text may let this one's go, so that its pictures do not grow
    // with the clock.
    virtual void Forget(const TextOp&) {}
};

// Draws every op of the list in order.
void ReplayFrame(const DrawList& frame, Canvas& canvas);
