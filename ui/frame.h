// The whole frame, built from the widget's state without changing it.
#pragma once
#include "ui/draw_list.h"

struct AppContext;
class Canvas;

// Every visible layer of a fully transparent 330 x 455 frame, in painting order.
DrawList BuildFrame(const AppContext& context);

// Builds the frame and replays it onto the canvas.
void RenderFrame(const AppContext& context, Canvas& canvas);
