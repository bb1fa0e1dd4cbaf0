// The keys the widget takes, from the keysyms that X11 and XKB number alike: the
// navigation keys (the keypad's with Num Lock off too), Enter, Escape, and the Menu key
// or Shift+F10 for the menu.
#pragma once
#include <cstdint>
#include <optional>

#include "widget/input/input.h"

std::optional<NavigationKey> WidgetKeyOf(uint32_t keysym, bool shift);
