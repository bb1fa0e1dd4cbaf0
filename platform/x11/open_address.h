// Opening a web address in the user's browser.
#pragma once
#include <string>
#include <string_view>

std::string Utf8FromUtf16(std::u16string_view text);  // unpaired surrogates become U+FFFD

// Starts xdg-open with the address as its one argument, no shell between, through a
// child that ends at once (reaped here) so that xdg-open itself is init's to reap;
// if xdg-open is missing it just ends.
void OpenInBrowser(const std::string& address);
