// The frame a window shows, kept so that the next one redraws only where it differs.
// A backend keeps the pixels on its own surface and draws the damage this gives.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "widget/draw_list.h"

struct AppContext;
class Canvas;

class FrameKeeper {
public:
    // The part of `next` that differs from the frame kept, in units: the whole frame
    // while none is kept, NoDamage when nothing changed. Text bounds come from the canvas.
    Rect DamageOf(const DrawList& next, Canvas& canvas) const;
    // The same as parts apart from one another (FrameDamageParts).
    std::vector<Rect> DamagePartsOf(const DrawList& next, Canvas& canvas) const;

    // `next` is on the surface now, drawn where it differed from the frame kept. The
    // texts it replaced in place are left to the canvas to forget.
    void Keep(DrawList next, Canvas& canvas);

    // A clock tick that changed nothing but the time: the context's clock text takes the
    // place of the kept frame's, which the canvas forgets, and the damage is where the two
    // differ (NoDamage for the same text). None while no frame with a clock is kept: the
    // next frame is then built whole. Draw the damage from Shown().
    std::optional<Rect> TickClock(const AppContext& context, Canvas& canvas);
    // The kept frame's clock text; null while no frame with a clock is kept.
    const TextOp* ShownClock() const;
    // The context's clock text written over the kept one in place, with nothing allocated
    // and nothing forgotten, where the backend has drawn the new text itself. Only while
    // ShownClock() is not null.
    void PutClockText(const AppContext& context);
    const DrawList& Shown() const { return shown_; }
    // The ops of Shown() that may draw where a clock tick's damage lies, in order: those
    // whose rows meet the rows the clock's text can reach. A tick paints only these.
    std::span<const uint32_t> ClockStack();

    // The surface or the window lost its picture: the next frame is drawn whole.
    void LosePicture() { kept_ = false; }

private:
    DrawList shown_;
    std::vector<uint32_t> clockStack_;  // of shown_, found at its first clock tick
    bool stackFound_ = false;
    bool kept_ = false;  // false until the first frame, and after the picture was lost
};
