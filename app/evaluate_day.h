// The day verdict of the widget's displayed month, written into the context's hit list.
#pragma once
#include <cstdint>

#include "app/app_context.h"
#include "rules/evaluate_day.h"

// Evaluates (displayYear, displayMonth, gregorianDay) with the context's tenFastDaysOn;
// refills context.dayHits and returns the total.
inline uint16_t EvaluateDay(AppContext& context, uint16_t gregorianDay, uint16_t lunarMonth, uint16_t lunarDay,
                            uint16_t lunarYear) {
    return EvaluateDay(EvaluatedMonth{context.displayYear, context.displayMonth}, context.tenFastDaysOn == 1,
                       context.dayHits, gregorianDay, lunarMonth, lunarDay, lunarYear);
}
