// The whole frame, rebuilt from the context on every call, and the one text operation.
#pragma once
#include <cstdint>
#include <string_view>

#include "ui/geometry.h"

struct AppContext;
class Canvas;

// Draws every visible layer onto a fully transparent 330 x 455 canvas, in fixed order.
void RenderFrame(AppContext& context, Canvas& frame);

// Face 黑体, anti-aliased: four grey shadow copies under one copy in the colour
// (0xRRGGBB, drawn opaque), anchored at the top-left point, never wrapped.
void DrawShadowedText(bool bold, Canvas& frame, std::u16string_view text, int size, uint32_t colour,
                      float x, float y);
