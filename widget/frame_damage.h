// What changes on screen from one frame to the next, so that a platform redraws and
// hands over only that part.
#pragma once
#include <vector>

#include "widget/draw_list.h"

class Canvas;

inline constexpr Rect NoDamage{0, 0, 0, 0};
inline constexpr Rect WholeFrame{0, 0, FrameWidth, FrameHeight};

// The union of the bounds of the ops that differ between the frames, clipped to the
// frame; NoDamage for equal frames. When the frames differ in shape (another number
// of ops, or another kind of op at some place) it is the whole frame. Text bounds come
// from the canvas that draws them.
Rect FrameDamage(const DrawList& shown, const DrawList& next, Canvas& canvas);

// The same damage as parts apart from one another, each the union of the changes that
// meet it: a clock's new second and a caption's turn far from it are two small parts,
// not the box around both. Empty for equal frames; one part, the whole frame, when
// they differ in shape.
std::vector<Rect> FrameDamageParts(const DrawList& shown, const DrawList& next, Canvas& canvas);

// Adds the change to the parts, joined with every part it meets (and those the joined
// part meets in turn), so that the parts stay apart.
void AddPart(std::vector<Rect>& parts, Rect change);
