// The local wall clock on Linux, read the one way both the window and the render
// command read it.
#pragma once
#include "widget/host.h"

// Now in the local time zone, the system's zone as it is now (read anew when it has
// changed), the date clamped into the range before any field is
// narrowed (widget/local_time.h).
LocalTime ReadLocalClock();
