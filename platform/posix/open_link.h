// Opening a web address in the user's browser, for both Linux windows.
#pragma once
#include <string_view>

// Starts xdg-open with the address (as UTF-8, a lone surrogate as U+FFFD) as its one
// argument, no shell between, through a child that ends at once (reaped here) so that
// xdg-open itself is init's to reap and outlives the widget; if xdg-open is missing
// nothing happens.
void OpenLink(std::u16string_view address);
