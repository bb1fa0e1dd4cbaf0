// The skin: every element's image, place, size and hit rectangle, and the drawing of
// the top area's and the main panel's elements.
#pragma once

struct AppContext;
struct SkinElement;
class Canvas;

void LoadSkinElements(AppContext& context);                  // once at start-up, through the host
void DrawSprite(Canvas& frame, const SkinElement& element);  // the frame of its state, one to one
void DrawTopElements(AppContext& context, Canvas& frame);    // every frame
void DrawMainElements(AppContext& context, Canvas& frame);   // while the main panel is shown
