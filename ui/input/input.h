// Pointer handling: hover feedback, presses and the commands behind every click.
// Points are window pixels, signed.
#pragma once

#include "ui/geometry.h"

struct AppContext;
struct SkinElement;
class Host;

void OnMouseMove(AppContext& context, Host& host, Point point);
void OnButtonDown(AppContext& context, Host& host, Point point);
void OnButtonUp(AppContext& context, Host& host, Point point);

// The press test of a skin element: a press on it marks it pressed, a press elsewhere
// clears its hover or press; each change asks for a repaint of it. True when a press
// on it starts; a press on an element already pressed starts none.
bool PressElement(SkinElement& element, Host& host, Point point);
// A release on the element that is still pressed: its click.
bool IsReleasedOn(const SkinElement& element, Point point);
// Shows the day of the month grid's cell under the point, as the grid lays out the
// displayed month.
void SelectDayAt(AppContext& context, Host& host, Point point);
