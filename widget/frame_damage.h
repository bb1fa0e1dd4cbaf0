// What changes on screen from one frame to the next, so that a platform redraws and
// hands over only that part.
#pragma once
#include "widget/draw_list.h"

class Canvas;

inline constexpr Rect NoDamage{0, 0, 0, 0};
inline constexpr Rect WholeFrame{0, 0, FrameWidth, FrameHeight};

// The union of the bounds of the ops that differ between the frames, clipped to the
// frame; NoDamage for equal frames. When the frames differ in shape (another number
// of ops, or another kind of op at some place) it is the whole frame. Text bounds come
// from the canvas that draws them.
Rect FrameDamage(const DrawList& shown, const DrawList& next, Canvas& canvas);
