// The marks of the official holidays: 休 on a red chip for a day off, 班 on a slate one
// for a working day in place of one, both in white and rimmed in white, in the corner of a day's cell and beside the
// clock; and the line of the day's tooltip.
#include "app/app_context.h"
#include "calendar/holidays.h"
#include "ui/draw_list.h"
#include "ui/panels.h"

namespace {

constexpr Argb ChipRim = 0xFFFFFFFF;
constexpr Argb OffChip = 0xFFD23C3C;
constexpr Argb WorkChip = 0xFF4A5870;
constexpr uint32_t MarkText = 0xFFFFFF;

// A name longer than this is cut, with an ellipsis, so that the tooltip keeps in the frame.
constexpr size_t LongestShownName = 12;

}  // namespace

void DrawHolidayChip(DrawList& frame, const HolidayMark& mark, TextStyle style, int32_t left, int32_t top) {
    const int32_t side = StyleOf(style).cellHeight + 2;
    const Rect chip{left, top, left + side, top + side};
    frame.ops.emplace_back(FillOp{chip, 2, ChipRim});
    frame.ops.emplace_back(FillOp{Rect{chip.left + 1, chip.top + 1, chip.right - 1, chip.bottom - 1}, 1,
                                  mark.off ? OffChip : WorkChip});
    DrawShadowedText(frame, style, mark.off ? u"休" : u"班", MarkText, static_cast<float>(left + 1),
                     static_cast<float>(top + 1));
}

std::u16string HolidayLine(const HolidayMark& mark) {
    std::u16string line =
        mark.name.size() > LongestShownName ? mark.name.substr(0, LongestShownName - 1) + u"…" : mark.name;
    line += mark.off ? u" · 休" : u" · 调休上班";
    return line;
}
