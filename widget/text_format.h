// Numbers as UTF-16 digits, for the texts the panels compose.
#pragma once
#include <string>

std::u16string ZeroPadded(unsigned value, int digits);  // "%0*u": ZeroPadded(7, 2) is "07"
