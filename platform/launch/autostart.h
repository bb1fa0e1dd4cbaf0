// Start at login for the current user. Each platform keeps the switch in its own
// place (an XDG autostart entry, a Run value in the registry) and implements these
// in its autostart.cpp.
#pragma once
#include <string>

// Makes the running program start at the user's next login. Returns an empty string
// when done, else why it failed, in one line.
std::string EnableAutostart();

// Removes only what EnableAutostart made; nothing to remove is no failure.
std::string DisableAutostart();

// Whether the program starts at login now.
bool AutostartEnabled();
