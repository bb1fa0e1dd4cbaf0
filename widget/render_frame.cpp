#include "widget/app_context.h"
#include "widget/canvas.h"
#include "widget/frame.h"
#include "widget/month_view.h"
#include "widget/panels.h"
#include "widget/skin.h"

namespace {

// The month grid's ops, kept while they are drawn from the same month view: a clock
// tick copies them rather than drawing the month again.
struct KeptGrid {
    uint64_t viewSerial = 0;
    SkinImageId highlight{};
    std::vector<DrawOp> ops;
    uint64_t source = 0;
};

void DrawKeptMonthGrid(const AppContext& context, const MonthView& view, DrawList& frame) {
    static KeptGrid kept;
    static uint64_t gridsMade = 0;
    if (kept.source == 0 || kept.viewSerial != view.serial || kept.highlight != context.dayHighlight.image) {
        DrawList grid;
        DrawMonthGrid(context, view, grid);
        kept = KeptGrid{view.serial, context.dayHighlight.image, std::move(grid.ops), ++gridsMade};
    }
    frame.kept = KeptRun{frame.ops.size(), kept.ops.size(), kept.source};
    frame.ops.insert(frame.ops.end(), kept.ops.begin(), kept.ops.end());
}

}  // namespace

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
        DrawKeptMonthGrid(context, view, frame);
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
