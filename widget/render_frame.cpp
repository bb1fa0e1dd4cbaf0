#include <string>

#include "widget/app_context.h"
#include "widget/canvas.h"
#include "widget/frame.h"
#include "widget/month_view.h"
#include "widget/panels.h"
#include "widget/skin.h"

namespace {

uint64_t partsMade = 0;  // one count for every kept part, so that no two share a source

// The ops of a frame part, kept while what the part reads (its key) stays the same: a
// clock tick copies them rather than drawing the part again.
template <typename Key>
class KeptPart {
public:
    template <typename Draw>
    void Append(const Key& key, DrawList& frame, Draw draw) {
        if (source_ == 0 || key_ != key) {
            DrawList part;
            draw(part);
            key_ = key;
            ops_ = std::move(part.ops);
            source_ = ++partsMade;
        }
        AppendKept(frame, ops_, source_);
    }

private:
    Key key_{};
    std::vector<DrawOp> ops_;
    uint64_t source_ = 0;
};

// What the today panel's parts read: the month view, which changes with all that it is
// made from (the holiday marks and their lists among them), the measure, and the link
// caption's state.
struct DateKey {
    uint64_t view;
    bool operator==(const DateKey&) const = default;
};

struct DetailsKey {
    uint64_t view, measure;
    int32_t linkIndex;
    bool linkHover;
    std::u16string caption;
    bool operator==(const DetailsKey&) const = default;
};

struct GridKey {
    uint64_t view;
    SkinImageId highlight;
    bool operator==(const GridKey&) const = default;
};

struct LegendKey {
    bool tenFastDaysOn;
    SkinImageId check;
    int32_t x, y;
    bool operator==(const LegendKey&) const = default;
};

const std::u16string& LinkCaption(const AppContext& context) {
    static const std::u16string none;
    return context.links.empty() ? none : context.links[context.linkIndex].caption;
}

}  // namespace

DrawList BuildFrame(const AppContext& context, TextMeasure& measure) {
    static KeptPart<DateKey> date;
    static KeptPart<DetailsKey> details;
    static KeptPart<GridKey> grid;
    static KeptPart<LegendKey> legend;

    DrawList frame;
    frame.ops.reserve(160);
    const MonthView& view = KeptMonthViewOf(context);

    // The hit list's light backing is the frame's lowest layer, under the list.
    if (context.hitPanelVisible) DrawWhole(frame, context.bottomGlass, SkinImageId::hitBacking);
    DrawTopElements(context, frame);
    date.Append(DateKey{view.serial}, frame, [&](DrawList& part) { DrawTodayDate(view, part); });
    DrawClock(context, frame);
    // The hit list is drawn with the details, under every later layer.
    details.Append(DetailsKey{view.serial, measure.Serial(), context.linkIndex, context.linkHover, LinkCaption(context)},
                   frame, [&](DrawList& part) { DrawTodayDetails(context, view, measure, part); });

    if (context.mainPanelVisible) {
        DrawMainElements(context, frame);
        DrawMonthCaption(context, frame);
        DrawWeekdayHeader(context, frame);
        grid.Append(GridKey{view.serial, context.dayHighlight.image}, frame,
                    [&](DrawList& part) { DrawMonthGrid(context, view, part); });
    }

    if (context.legendPanelVisible) {
        // The tall glass is stretched three pixels beyond its element's height.
        const SkinElement& glass = context.tallGlass;
        frame.ops.push_back(ImageOp{glass.image, ImageRect{0, 0, glass.width, glass.height},
                                    ImageRect{glass.x, glass.y, glass.width, 353}});
        const SkinElement& check = context.tenFastDaysCheck;
        legend.Append(LegendKey{context.tenFastDaysOn, check.image, check.x, check.y}, frame,
                      [&](DrawList& part) { DrawLegendPanel(context, part); });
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
