// The whole frame, built from the widget's state without changing it.
#pragma once
#include "widget/draw_list.h"

struct AppContext;
class Canvas;
class TextMeasure;

// Every visible layer of a fully transparent 330 x 455 frame, in painting order. The
// centred texts are placed by their width in the fonts that will draw them.
DrawList BuildFrame(const AppContext& context, TextMeasure& measure);

// Builds the frame, measured by the canvas, and replays it onto it.
void RenderFrame(const AppContext& context, Canvas& canvas);
