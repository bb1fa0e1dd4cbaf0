// The local wall clock on Linux, read the one way both the window and the render
// command read it.
#pragma once
#include "widget/host.h"

// Now in the local time zone: TZ as it is now, or the system's zone, whose file is
// looked at again every five seconds; the date clamped into the range before any field
// is narrowed (widget/local_time.h).
LocalTime ReadLocalClock();
