// The marks of the official holidays: 休 on a deep red chip for a day off, 班 on a deep
// slate one for a working day in place of one, each character light and unshadowed on
// its chip, in the corner of a day's cell and beside the clock; and the line of the
// day's tooltip.
#include "app/app_context.h"
#include "calendar/holidays.h"
#include "ui/draw_list.h"
#include "ui/panels.h"

namespace {

constexpr uint32_t OffText = 0xFFC8C8;
constexpr uint32_t WorkText = 0xDCE8F6;

// A name longer than this is cut, with an ellipsis, so that the tooltip keeps in the frame.
constexpr size_t LongestShownName = 12;

// The chip's frame (0 a day off, 1 a working day) of the image, its character on it
// `inset` from the chip's left and centred from top to bottom.
void DrawMark(DrawList& frame, const HolidayMark& mark, SkinImageId image, int32_t side, TextStyle style,
              float inset, int32_t left, int32_t top) {
    frame.ops.push_back(ImageOp{image, ImageRect{mark.off ? 0 : side, 0, side, side}, ImageRect{left, top, side, side}});
    const float down = static_cast<float>(side - StyleOf(style).cellHeight) / 2;
    DrawGlassText(frame, style, mark.off ? u"休" : u"班", mark.off ? OffText : WorkText, left + inset, top + down);
}

}  // namespace

void DrawHolidayChip(DrawList& frame, const HolidayMark& mark, int32_t left, int32_t top) {
    // A little left of the middle: the next day's number begins where the chip ends.
    DrawMark(frame, mark, SkinImageId::holidayChip, 13, TextStyle::plain9, 1.5f, left, top);
}

void DrawHolidayBadge(DrawList& frame, const HolidayMark& mark, int32_t left, int32_t top) {
    DrawMark(frame, mark, SkinImageId::holidayBadge, 18, TextStyle::plain14, 2, left, top);
}

std::u16string HolidayLine(const HolidayMark& mark) {
    std::u16string line =
        mark.name.size() > LongestShownName ? mark.name.substr(0, LongestShownName - 1) + u"…" : mark.name;
    line += mark.off ? u" · 休" : u" · 调休上班";
    return line;
}
