// The drawing steps of a frame after the skin elements, in the order the frame calls
// them: the today panel (with the hit list and the link caption), the month caption,
// the weekday header, the month grid, the legend panel, the day tooltip and the menu. Each
// appends its ops.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "widget/geometry.h"
#include "widget/text_style.h"

struct AppContext;
struct DayCell;
struct DrawList;
struct HolidayMark;
struct MonthView;
struct RuleHit;
struct TextOp;
class TextMeasure;

// The today panel in three steps, so that the clock between them is drawn alone.
void DrawTodayDate(const MonthView& view, DrawList& frame);  // the displayed date and its weekday
void DrawClock(const AppContext& context, DrawList& frame);  // the time: the op of ClockText
TextOp ClockText(const AppContext& context);  // "HH:MM:SS" on the glass
// The clock's "HH:MM:SS" made with nothing allocated: a tick writes it into the frame kept.
std::array<char16_t, 8> ClockCharacters(const AppContext& context);
// The day's 休 or 班 beside the clock, the hit list, the lunar line and the link caption.
void DrawTodayDetails(const AppContext& context, const MonthView& view, TextMeasure& measure, DrawList& frame);
void DrawMonthCaption(const AppContext& context, DrawList& frame);  // 2018年 and 03月 between the arrows
void DrawWeekdayHeader(const AppContext& context, DrawList& frame);  // 日 一 二 三 四 五 六, or from 一
void DrawMonthGrid(const AppContext& context, const MonthView& view, DrawList& frame);  // one cell per day
// The 休 and 班 marks of the grid's days, drawn after the legend's glass, which the last
// column's marks reach under.
void DrawGridHolidayMarks(const MonthView& view, DrawList& frame);
void DrawHitList(std::span<const RuleHit> hits, TextMeasure& measure,
                 DrawList& frame);  // one line per hit, the consequences ending at one edge
void DrawLegendPanel(const AppContext& context, DrawList& frame);   // check box, colour legend, warning
void DrawLinkCaption(const AppContext& context, TextMeasure& measure, DrawList& frame);  // the caption at linkIndex, centred
void DrawDayTooltip(const AppContext& context, DrawList& frame);    // over everything, while tooltipDay is shown
void DrawMenu(const AppContext& context, DrawList& frame);          // over everything, while the menu is open

// The dark glass with a light rim under the tooltip's and the menu's texts.
void DrawFloatingPanel(DrawList& frame, Rect panel);
// A small square of a severity colour (0xRRGGBB) in the panel's rim.
void DrawSwatch(DrawList& frame, Rect square, uint32_t colour);

// The day's 休 or 班 on its chip: 13 units square with a 9-pixel character in a cell's
// corner, 18 with a 14-pixel one beside the clock.
void DrawHolidayChip(DrawList& frame, const HolidayMark& mark, bool besideLightChip, int32_t left, int32_t top);
void DrawHolidayBadge(DrawList& frame, const HolidayMark& mark, int32_t left, int32_t top);
// The tooltip's line of the mark: "春节 · 休", "春节 · 调休上班".
std::u16string HolidayLine(const HolidayMark& mark);

// A shadowed text in the colour (0xRRGGBB, drawn opaque), anchored at its top left:
// for a text over a translucent part, which its shadow outlines.
void DrawShadowedText(DrawList& frame, TextStyle style, std::u16string_view text, uint32_t colour, float x, float y);
// The same text without a shadow: for a text on the opaque dark glass, against which
// the shadow would only lighten the glass around its strokes (and double the strokes
// of the small labels).
void DrawGlassText(DrawList& frame, TextStyle style, std::u16string_view text, uint32_t colour, float x, float y);
TextOp GlassText(TextStyle style, std::u16string_view text, uint32_t colour, float x, float y);  // its op
