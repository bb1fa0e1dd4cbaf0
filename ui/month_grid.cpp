// The days of the displayed month, each coloured by its verdict, labelled with its
// solar term, festival or lunar name, and marked 休 or 班 on an official holiday.
#include "app/app_context.h"
#include "ui/draw_list.h"
#include "ui/month_view.h"
#include "ui/panels.h"
#include "ui/text_format.h"

void DrawMonthGrid(const AppContext& context, const MonthView& view, DrawList& frame) {
    for (const DayCell& cell : view.cells) {
        const float x = static_cast<float>(cell.x);
        const float y = static_cast<float>(cell.y);
        DrawShadowedText(frame, TextStyle::plain14, ZeroPadded(cell.day, 2), cell.numberColour, x, y);
        if (cell.highlighted) {
            frame.ops.push_back(ImageOp{context.dayHighlight.image, ImageRect{0, 0, 48, 48},
                                        ImageRect{cell.x - 6, cell.y - 2, 48, 48}});
        }
        // Right of the two digits, at the cell's top right corner.
        if (cell.holiday) DrawHolidayChip(frame, *cell.holiday, TextStyle::plain9, cell.x + 15, cell.y - 2);
        DrawShadowedText(frame, TextStyle::plain9, cell.label, cell.labelColour, static_cast<float>(cell.labelX),
                         y + 16);
    }
}
