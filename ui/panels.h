// The drawing steps of a frame after the skin elements, in the order the frame calls
// them: the today panel (with the hit list and the link caption), the month caption,
// the weekday header, the month grid and the legend panel.
#pragma once
#include <cstdint>

struct AppContext;
struct LunarDate;
class Canvas;

void DrawTodayPanel(AppContext& context, Canvas& frame);     // date, weekday, clock, lunar line
void DrawMonthCaption(AppContext& context, Canvas& frame);   // 2018年 and 03月 between the arrows
void DrawWeekdayHeader(Canvas& frame);                       // 日 一 二 三 四 五 六
void DrawMonthGrid(AppContext& context, Canvas& frame);      // writes gridTop; one cell per day
void DrawDayCell(AppContext& context, Canvas& frame, uint16_t day, const LunarDate& lunar, int x, int y);
void DrawHitList(AppContext& context, Canvas& frame);        // the rules of dayHits, one per line
void DrawLegendPanel(AppContext& context, Canvas& frame);    // check box, colour legend, warning
void DrawLinkCaption(AppContext& context, Canvas& frame);    // the caption at linkIndex, centred
