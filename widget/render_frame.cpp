#include "widget/app_context.h"
#include "widget/canvas.h"
#include "widget/frame.h"
#include "widget/month_view.h"
#include "widget/panels.h"
#include "widget/skin.h"

DrawList BuildFrame(const AppContext& context, TextMeasure& measure) {
    DrawList frame;
    frame.ops.reserve(160);
    const MonthView& view = KeptMonthViewOf(context);

    // The hit list's light backing is the frame's lowest layer, under the list.
    if (context.hitPanelVisible) DrawWhole(frame, context.bottomGlass, SkinImageId::hitBacking);
    DrawTopElements(context, frame);
    DrawTodayPanel(context, view, measure, frame);  // draws the hit list too, under every later layer

    if (context.mainPanelVisible) {
        DrawMainElements(context, frame);
        DrawMonthCaption(context, frame);
        DrawWeekdayHeader(context, frame);
        DrawMonthGrid(context, view, frame);
    }

    if (context.legendPanelVisible) {
        // The tall glass is stretched three pixels beyond its element's height.
        const SkinElement& glass = context.tallGlass;
        frame.ops.push_back(ImageOp{glass.image, ImageRect{0, 0, glass.width, glass.height},
                                    ImageRect{glass.x, glass.y, glass.width, 353}});
        DrawLegendPanel(context, frame);
    }
    if (context.mainPanelVisible) DrawGridHolidayMarks(view, frame);

    // The bottom glass lies over the hit list and its backing, a frost on them.
    if (context.hitPanelVisible) DrawWhole(frame, context.bottomGlass);

    // The tooltip belongs to a cell of the grid: it shows only with the main panel.
    if (context.mainPanelVisible && context.tooltipDay != 0) DrawDayTooltip(context, frame);
    DrawMenu(context, frame);
    return frame;
}

void RenderFrame(const AppContext& context, Canvas& canvas) {
    ReplayFrame(BuildFrame(context, canvas), canvas);
}
