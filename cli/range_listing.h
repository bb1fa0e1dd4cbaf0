// The listing of `veshtar range`: one line per day, in date order.
#pragma once
#include "calendar/gregorian.h"
#include "cli/output.h"

struct AppContext;

// Writes every day from `from` to `to` (both included, from not after to) as a JSON
// line or, without json, as a summary line, evaluated with the context's
// tenFastDaysOn. Stops early once a write has failed.
void WriteRange(Output& output, AppContext& context, SolarDate from, SolarDate to, bool json);
