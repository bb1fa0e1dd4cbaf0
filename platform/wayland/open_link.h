// Opening a web address in the user's browser.
#pragma once
#include <string_view>

// Starts xdg-open with the address as its one argument, no shell between. A child that
// ends at once (reaped here) starts it, so that xdg-open is init's to reap and outlives
// the widget; if xdg-open is missing nothing happens.
void OpenLink(std::u16string_view address);
