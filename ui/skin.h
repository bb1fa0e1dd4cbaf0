// The skin: every element's image, place, size and hit rectangle, and the image ops of
// the top area's and the main panel's elements.
#pragma once

struct AppContext;
struct DrawList;
struct SkinElement;

void LayOutSkinElements(AppContext& context);                   // every element in its normal state
void DrawSprite(DrawList& frame, const SkinElement& element);   // the frame of its state, one to one
void DrawTopElements(const AppContext& context, DrawList& frame);   // every frame
void DrawMainElements(const AppContext& context, DrawList& frame);  // while the main panel is shown
