// Pointer and keyboard handling: hover feedback with the day tooltip, presses and the
// commands behind every click, the wheel and the navigation keys. Points are window
// pixels, signed.
#pragma once
#include <cstdint>

#include "widget/geometry.h"

struct AppContext;
struct SkinElement;
class Host;

void OnMouseMove(AppContext& context, Host& host, Point point);
// The pointer has left the window: no move will clear what it lit, so every button
// and the link caption go back to normal now.
void OnPointerLeave(AppContext& context, Host& host);
void OnButtonDown(AppContext& context, Host& host, Point point);
void OnButtonUp(AppContext& context, Host& host, Point point);

// Wheel notches over the point: negative turned up (away from the user), positive down.
// Over the main glass they step the month, up back and down forward; with Shift the year.
void OnMouseWheel(AppContext& context, Host& host, Point point, int32_t notches, bool shift);

// The keys the widget takes; menu is the Menu key or Shift+F10.
enum class NavigationKey : uint8_t { left, right, up, down, pageUp, pageDown, home, enter, escape, menu };
// A key pressed while the widget has the keyboard focus: Left and Right step a day, Up
// and Down a week, Page Up and Page Down a month, Home shows today; the menu key opens
// the menu. While the menu is open the keys are its own.
void OnKeyDown(AppContext& context, Host& host, NavigationKey key);

// Opens the menu at the point (a right click's, in units): its list below and right
// of it, kept inside the frame. An open menu opens again there.
void OpenMenu(AppContext& context, Host& host, Point at);
bool MenuIsOpen(const AppContext& context);
// What opening and hovering do to the state alone, for a frame drawn without a window:
// the menu shown at the point with the start-at-login item as given, and the item under
// the point lit (the reminder item opening its list); false when the point is off the menu.
void ShowMenu(AppContext& context, Point at, bool startsAtLogin);
bool MenuHoverAt(AppContext& context, Point point);
// The pointer has left the window: an open menu closes unless it comes back within
// MenuCloseDelayMs. OnPointerLeave calls it too.
void OnMenuPointerLeave(AppContext& context, Host& host);
// The menu timer has run out: the pointer stayed away from the menu, which closes.
void OnMenuTimer(AppContext& context, Host& host);
// The open menu's share of the pointer and the keys (the handlers above pass them on).
void MenuPointerMoved(AppContext& context, Host& host, Point point);
void MenuButtonDown(AppContext& context, Host& host, Point point);
void MenuButtonUp(AppContext& context, Host& host, Point point);
void MenuKeyDown(AppContext& context, Host& host, NavigationKey key);

// The tooltip timer has run out: the day under the pointer shows its tooltip.
void OnTooltipDue(AppContext& context, Host& host);
// The pointer has left the window: no day is under it any more.
void EndDayHover(AppContext& context, Host& host);

// The press test of a skin element: a press on it marks it pressed, a press elsewhere
// clears its hover or press; each change asks for a repaint of it. True when a press
// on it starts; a press on an element already pressed starts none.
bool PressElement(SkinElement& element, Host& host, Point point);
// A release on the element that is still pressed: its click.
bool IsReleasedOn(const SkinElement& element, Point point);
// Shows the day of the month grid's cell under the point, as the grid lays out the
// displayed month.
void SelectDayAt(AppContext& context, Host& host, Point point);
