// The local wall clock, as the widget reads it on Linux.
#pragma once
#include "ui/host.h"

LocalTime LocalClockNow();
