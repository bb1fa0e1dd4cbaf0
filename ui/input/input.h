// Pointer handling: hover feedback, presses and the commands behind every click.
// Points are window pixels, signed.
#pragma once

#include "ui/geometry.h"

struct AppContext;
struct SkinElement;

void OnMouseMove(AppContext& context, Point point);
// The pointer has left the window: no move will clear what it lit, so every button
// and the link caption go back to normal now.
void OnPointerLeave(AppContext& context);
void OnButtonDown(AppContext& context, Point point);
void OnButtonUp(AppContext& context, Point point);

int PressElement(AppContext& context, SkinElement& element, Point point);  // 1 when the press starts
void SelectDayAt(AppContext& context, Point point);
