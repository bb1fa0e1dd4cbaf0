/*
 * Builds the month's view from the context and keeps the last one made. KeptMonthViewOf takes a
 * snapshot of the inputs and calls MonthViewOf only when it differs from the kept one. MonthViewOf
 * lays out the grid, then passes each day through FactsOf and Evaluate to colour and label its
 * cell, taking the displayed day's facts and hits on the way. With the main panel hidden, only the
 * displayed day is worked out.
 */
#include "widget/month_view.h"

#include <optional>
#include <utility>

#include "widget/app_context.h"
#include "calendar/day_facts.h"
#include "rules/verdict.h"
#include "widget/palette.h"

namespace {

// Fills the alpha byte: 0x123456 becomes 0xFF123456.
constexpr Argb Opaque(uint32_t rgb) { return 0xFF000000u | rgb; }

// All that MonthViewOf reads of the context.
struct MonthInputs {
    // A field that MonthViewOf starts to read must be added here and in InputsOf, or a change of
    // it would leave the old view in use.
    uint16_t year, month, day;
    uint16_t clockYear, clockMonth, clockDay;
    bool tenFastDaysOn, mainPanelVisible, hitPanelVisible, holidaysOn;
    DayLabels labels;
    WeekStart weekStart;
    const HolidayTable* holidays;
    // Compared beside the pointer, since the table's address alone would not tell of new contents.
    uint64_t holidaysRevision;
    bool operator==(const MonthInputs&) const = default;
};

// Filled by position, in the order of the fields: two flags exchanged here would still compile.
MonthInputs InputsOf(const AppContext& c) {
    return MonthInputs{c.displayYear, c.displayMonth, c.displayDay, c.clockYear, c.clockMonth, c.clockDay,
                       c.tenFastDaysOn, c.mainPanelVisible, c.hitPanelVisible, c.holidaysOn, c.labels,
                       c.weekStart, &c.holidays, c.holidays.Revision()};
}

}  // namespace

MonthView MonthViewOf(const AppContext& context) {
    const uint16_t year = context.displayYear;
    const uint16_t month = context.displayMonth;
    static uint64_t viewsMade = 0;
    // The count goes up before use, so serials start at 1. The kept frame parts use the serial as
    // their key and are drawn again when it changes.
    MonthView view{DisplayedMonthGrid(context), {}, {}, {}, ++viewsMade};
    const RuleOptions options{context.tenFastDaysOn};
    bool displayedDayFound = false;

    if (context.mainPanelVisible) {
        view.cells.reserve(view.grid.monthDays);
        for (uint16_t day = 1; day <= view.grid.monthDays; ++day) {
            const SolarDate date{year, month, day};
            const DayFacts facts = FactsOf(date, context.labels);
            const Verdict verdict = Evaluate(facts, options);
            const DayLabelText& label = facts.label;
            const std::u16string_view labelText = label.text;
            const CellPlace place = CellPlaceOf(view.grid, day);
            // Only a cell whose day is displayDay is highlighted: after a month step that
            // kept day 31, a shorter month shows none.
            const bool displayed = day == context.displayDay;
            const bool today = year == context.clockYear && month == context.clockMonth && day == context.clockDay;
            // Filled in DayCell's order. With the number at x 16, a three-character label starts
            // at 10 and another at 14.
            view.cells.push_back(DayCell{day, place.x, place.y, Opaque(SeverityColours[verdict.severityClass]),
                                         std::u16string(labelText), Opaque(LabelColour(label.kind)),
                                         labelText.size() == 3 ? place.x - 6 : place.x - 2, displayed,
                                         HolidayMarkOf(context, date), verdict.severityClass == 7, today});
            if (displayed) {
                view.displayedDay = facts;
                // Copied, because the verdict lasts only for this turn of the loop.
                if (context.hitPanelVisible) view.displayedHits.assign(verdict.Hits().begin(), verdict.Hits().end());
                displayedDayFound = true;
            }
        }
    }
    // Without the grid, or past the month's end (31 February after a month step), the
    // displayed day is found on its own, as the rules see it: that day number of the
    // displayed month.
    if (!displayedDayFound) {
        view.displayedDay = FactsOf(SolarDate{year, month, context.displayDay}, context.labels);
        // The rules run here only for the hit list; the facts alone serve the rest of the view.
        if (context.hitPanelVisible) {
            const Verdict verdict = Evaluate(view.displayedDay, options);
            view.displayedHits.assign(verdict.Hits().begin(), verdict.Hits().end());
        }
    }
    return view;
}

const MonthView& KeptMonthViewOf(const AppContext& context) {
    static std::optional<std::pair<MonthInputs, MonthView>> kept;
    const MonthInputs inputs = InputsOf(context);
    // The new view is complete before emplace destroys the old pair, so references from earlier
    // calls end here.
    if (!kept || kept->first != inputs) kept.emplace(inputs, MonthViewOf(context));
    return kept->second;
}

MonthGrid DisplayedMonthGrid(const AppContext& context) {
    return MonthGridOf(context.displayYear, context.displayMonth, context.weekStart);
}

const HolidayMark* HolidayMarkOf(const AppContext& context, SolarDate date) {
    return context.holidaysOn ? context.holidays.Find(date) : nullptr;
}
