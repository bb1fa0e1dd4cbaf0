// Pointer handling: hover feedback, presses and the commands behind every click.
// Points are window pixels, signed.
#pragma once

#include "ui/geometry.h"

struct AppContext;
struct SkinElement;

void OnMouseMove(AppContext& context, Point point);
void OnButtonDown(AppContext& context, Point point);
void OnButtonUp(AppContext& context, Point point);

int PressElement(AppContext& context, SkinElement& element, Point point);  // 1 when the press starts
void SelectDayAt(AppContext& context, Point point);
