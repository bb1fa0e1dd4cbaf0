// The days of the displayed month, each coloured by its verdict and labelled with its
// solar term, festival or lunar name.
#include "app/app_context.h"
#include "calendar/day_facts.h"
#include "calendar/festivals.h"
#include "calendar/gregorian.h"
#include "calendar/lunar.h"
#include "rules/verdict.h"
#include "ui/canvas.h"
#include "ui/frame.h"
#include "ui/month_layout.h"
#include "ui/palette.h"
#include "ui/panels.h"
#include "ui/text_format.h"

void DrawMonthGrid(AppContext& context, Canvas& frame) {
    const uint16_t year = context.displayYear;
    const uint16_t month = context.displayMonth;
    const MonthGrid grid = MonthGridOf(year, month);
    context.gridTop = grid.gridTop;

    for (uint16_t day = 1; day <= grid.monthDays; ++day) {
        const int cell = grid.firstWeekday + day - 1;
        const int x = DayAnchorLeft + CellWidth * (cell % 7);
        const int y = grid.gridTop + CellHeight * (cell / 7);
        DrawDayCell(context, frame, day, LunarFromDayNumber(DayNumber(year, month, day)), x, y);
    }
}

void DrawDayCell(AppContext& context, Canvas& frame, uint16_t day, const LunarDate& lunar, int x, int y) {
    const Verdict verdict =
        Evaluate(FactsOf({context.displayYear, context.displayMonth, day}), RuleOptions{context.tenFastDaysOn == 1});
    DrawShadowedText(false, frame, ZeroPadded(day, 2), 14, SeverityColours[verdict.severityClass],
                     static_cast<float>(x), static_cast<float>(y));

    // Only a cell whose day is displayDay is highlighted: after a month step that kept
    // day 31, a shorter month shows none.
    if (day == context.displayDay) {
        frame.DrawImage(context.dayHighlight.image, ImageRect{0, 0, 48, 48}, ImageRect{x - 6, y - 2, 48, 48});
    }

    const DayLabelText label = DayLabel(SolarDate{context.displayYear, context.displayMonth, day}, lunar);
    const int labelX = label.text.utf16().size() == 3 ? x - 6 : x - 2;
    DrawShadowedText(false, frame, label.text, 9, LabelColour(label.kind), static_cast<float>(labelX),
                     static_cast<float>(y + 16));
}
