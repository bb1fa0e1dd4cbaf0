#include "ui/month_view.h"

#include "app/app_context.h"
#include "calendar/festivals.h"
#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "rules/evaluate_day.h"
#include "ui/day_verdict.h"
#include "ui/palette.h"
#include "ui/text_format.h"

namespace {

constexpr Argb Opaque(uint32_t rgb) { return 0xFF000000u | rgb; }

}  // namespace

MonthView MonthViewOf(const AppContext& context) {
    const uint16_t year = context.displayYear;
    const uint16_t month = context.displayMonth;
    MonthView view{MonthGridOf(year, month), {}, {}};
    bool displayedDayJudged = false;

    if (context.mainPanelVisible) {
        view.cells.reserve(view.grid.monthDays);
        for (uint16_t day = 1; day <= view.grid.monthDays; ++day) {
            const SolarDate date{year, month, day};
            DayVerdict verdict = VerdictOn(date, context.tenFastDaysOn);
            const DayLabelText label = DayLabel(date, LunarFromDayNumber(DayNumber(year, month, day)));
            const CellPlace place = CellPlaceOf(view.grid, day);
            // Only a cell whose day is displayDay is highlighted: after a month step that
            // kept day 31, a shorter month shows none.
            const bool displayed = day == context.displayDay;
            view.cells.push_back(DayCell{day, place.x, place.y, Opaque(SeverityColours[SeverityClass(verdict.total)]),
                                         label.text, Opaque(LabelColour(label.kind)),
                                         label.text.size() == 3 ? place.x - 6 : place.x - 2, displayed});
            if (displayed && context.hitPanelVisible) {
                view.displayedHits = std::move(verdict.hits);
                displayedDayJudged = true;
            }
        }
    }
    // A displayed day past the month's end (31 February after a month step) is judged
    // as the rules see it: that day number of the displayed month.
    if (context.hitPanelVisible && !displayedDayJudged)
        view.displayedHits = VerdictOn(SolarDate{year, month, context.displayDay}, context.tenFastDaysOn).hits;
    return view;
}
