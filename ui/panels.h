// The drawing steps of a frame after the skin elements, in the order the frame calls
// them: the today panel (with the hit list and the link caption), the month caption,
// the weekday header, the month grid and the legend panel. Each appends its ops.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "ui/text_style.h"

struct AppContext;
struct DayCell;
struct DrawList;
struct MonthView;
struct RuleHit;

void DrawTodayPanel(const AppContext& context, const MonthView& view, DrawList& frame);  // date, weekday, clock, lunar line
void DrawMonthCaption(const AppContext& context, DrawList& frame);  // 2018年 and 03月 between the arrows
void DrawWeekdayHeader(DrawList& frame);                            // 日 一 二 三 四 五 六
void DrawMonthGrid(const AppContext& context, const MonthView& view, DrawList& frame);  // one cell per day
void DrawHitList(std::span<const RuleHit> hits, DrawList& frame);   // one line per hit
void DrawLegendPanel(const AppContext& context, DrawList& frame);   // check box, colour legend, warning
void DrawLinkCaption(const AppContext& context, DrawList& frame);   // the caption at linkIndex, centred

// A shadowed text in the colour (0xRRGGBB, drawn opaque), anchored at its top left.
void DrawShadowedText(DrawList& frame, TextStyle style, std::u16string_view text, uint32_t colour, float x, float y);
