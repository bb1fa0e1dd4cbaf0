// The local wall clock on Linux, read the one way both the window and the render
// command read it.
#pragma once
#include "ui/host.h"

// Now in the local time zone; the fields as the clock gives them, never clamped.
LocalTime ReadLocalClock();
