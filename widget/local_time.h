// The local clock's reading as the widget holds it: 16-bit fields, the date within
// the range the tables cover.
#pragma once
#include <ctime>

#include "widget/host.h"

// The broken-down local time as a LocalTime. A date before 1901-01-01 or after
// 2050-12-31 becomes that first or last day (the time of day stays): the clamp comes
// before any field is narrowed, so a year such as 67527 cannot wrap into the range.
LocalTime LocalTimeFromTm(const std::tm& local);
