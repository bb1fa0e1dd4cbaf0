// Opening a web address in the user's browser.
#pragma once
#include <string>
#include <string_view>

std::string Utf8FromUtf16(std::u16string_view text);  // unpaired surrogates become U+FFFD

// Starts xdg-open with the address as its one argument, no shell between. The child
// is reaped by the system (SIGCHLD is ignored); if xdg-open is missing it just ends.
void OpenInBrowser(const std::string& address);
