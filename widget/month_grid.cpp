// The days of the displayed month, each coloured by its verdict, labelled with its
// solar term, festival or lunar name; and their 休 and 班 marks. The marks under a
// cell's texts come first: today's ring while another day is displayed,
// the chip of the most severe days.
#include "widget/app_context.h"
#include "widget/draw_list.h"
#include "widget/month_view.h"
#include "widget/panels.h"
#include "calendar/zero_padded.h"

void DrawMonthGrid(const AppContext& context, const MonthView& view, DrawList& frame) {
    for (const DayCell& cell : view.cells) {
        const float x = static_cast<float>(cell.x);
        const float y = static_cast<float>(cell.y);
        if (cell.today && !cell.highlighted) {
            frame.ops.push_back(ImageOp{SkinImageId::todayRing, ImageRect{0, 0, 32, 32},
                                        ImageRect{cell.x - 6, cell.y - 2, 32, 32}});
        }
        if (cell.severest) {
            frame.ops.push_back(ImageOp{SkinImageId::severityChip, ImageRect{0, 0, 22, 16},
                                        ImageRect{cell.x - 3, cell.y - 2, 22, 16}});
        }
        DrawGlassText(frame, TextStyle::plain14, ZeroPadded(cell.day, 2), cell.numberColour, x, y);
        if (cell.highlighted) {
            frame.ops.push_back(ImageOp{context.dayHighlight.image, ImageRect{0, 0, 48, 48},
                                        ImageRect{cell.x - 6, cell.y - 2, 48, 48}});
        }
        DrawGlassText(frame, TextStyle::plain9, cell.label, cell.labelColour, static_cast<float>(cell.labelX),
                         y + 16);
    }
}

void DrawGridHolidayMarks(const MonthView& view, DrawList& frame) {
    // Right of the two digits: over the left end of the next day's severity chip, which
    // would lie within a few pixels of the mark's character. The mark keeps clear of
    // both numbers' ink in either canvas's faces: dark beside a number on the glass,
    // light beside one on a most severe day's chip.
    for (const DayCell& cell : view.cells)
        if (cell.holiday) DrawHolidayChip(frame, *cell.holiday, cell.severest, cell.x + 17, cell.y - 3);
}
