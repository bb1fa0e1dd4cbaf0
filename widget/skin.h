// The skin: every element's image, place, size and hit rectangle, and the image ops of
// the top area's and the main panel's elements.
#pragma once
#include "widget/skin_image_id.h"

struct AppContext;
struct DrawList;
struct SkinElement;

void LayOutSkinElements(AppContext& context);                   // every element in its normal state
void DrawSprite(DrawList& frame, const SkinElement& element);   // the frame of its state, one to one
// A panel is one picture at its element's size: the element's own, or another image
// of that size in its place (the main glass without the legend, the hit list's backing).
void DrawWhole(DrawList& frame, const SkinElement& element);
void DrawWhole(DrawList& frame, const SkinElement& element, SkinImageId image);
void DrawTopElements(const AppContext& context, DrawList& frame);   // every frame
void DrawMainElements(const AppContext& context, DrawList& frame);  // while the main panel is shown
