// The marks of the official holidays: 休 on a deep red chip for a day off, 班 on a deep
// slate one for a working day in place of one, each character light and unshadowed on
// its chip, in the corner of a day's cell and beside the clock (beside the light chip
// of the most severe days, a pale chip under a dark character); and the line of the
// day's tooltip.
#include "widget/app_context.h"
#include "calendar/holidays.h"
#include "widget/draw_list.h"
#include "widget/panels.h"

namespace {

constexpr uint32_t OffText = 0xFFC8C8;
constexpr uint32_t WorkText = 0xDCE8F6;
constexpr uint32_t OffTextOnLight = 0xA01C24;
constexpr uint32_t WorkTextOnLight = 0x2C4A73;

// A name longer than this is cut, with an ellipsis, so that the tooltip keeps in the frame.
constexpr size_t LongestShownName = 12;

// The chip's frame of the image (the dark ones: 0 a day off, 1 a working day; the
// light ones after them), its character on it `inset` from the chip's left and centred
// from top to bottom.
void DrawMark(DrawList& frame, const HolidayMark& mark, bool light, SkinImageId image, int32_t width,
              int32_t height, TextStyle style, float inset, int32_t left, int32_t top) {
    const int32_t chip = (light ? 2 : 0) + (mark.off ? 0 : 1);
    frame.ops.push_back(ImageOp{image, ImageRect{chip * width, 0, width, height}, ImageRect{left, top, width, height}});
    const float down = static_cast<float>(height - StyleOf(style).cellHeight) / 2;
    const uint32_t colour = light ? (mark.off ? OffTextOnLight : WorkTextOnLight) : (mark.off ? OffText : WorkText);
    DrawGlassText(frame, style, mark.off ? u"休" : u"班", colour, left + inset, top + down);
}

}  // namespace

void DrawHolidayChip(DrawList& frame, const HolidayMark& mark, bool besideLightChip, int32_t left, int32_t top) {
    DrawMark(frame, mark, besideLightChip, SkinImageId::holidayChip, 11, 13, TextStyle::plain9, 0, left, top);
}

void DrawHolidayBadge(DrawList& frame, const HolidayMark& mark, int32_t left, int32_t top) {
    DrawMark(frame, mark, false, SkinImageId::holidayBadge, 18, 18, TextStyle::plain14, 2, left, top);
}

std::u16string HolidayLine(const HolidayMark& mark) {
    std::u16string line =
        mark.name.size() > LongestShownName ? mark.name.substr(0, LongestShownName - 1) + u"…" : mark.name;
    line += mark.off ? u" · 休" : u" · 调休上班";
    return line;
}
