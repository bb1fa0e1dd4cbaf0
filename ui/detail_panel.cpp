// The hit list of the displayed day, the legend panel with the 十斋日 check box, and
// the link caption.
#include <string>

#include "app/app_context.h"
#include "ui/canvas.h"
#include "ui/frame.h"
#include "ui/panels.h"

namespace {

struct LegendText {
    const char16_t* text;
    int x, y, size;
    bool bold;
    uint32_t colour;
};

// Each legend line is written in the colour it names, the colour of the month grid's
// day numbers for that severity.
constexpr LegendText LegendTexts[] = {
    {u"十斋日", 225, 56, 12, true, 0x1EBEED},
    {u"等级划分", 225, 35, 18, true, 0xFFFF32},
    {u"黑色为顶级.", 210, 75, 13, false, 0x000000},
    {u"红色为六级.", 210, 95, 13, false, 0xFF0000},
    {u"橙色为五级.", 210, 115, 13, false, 0xFF8040},
    {u"粉色为四级.", 210, 135, 13, false, 0xFF80C0},
    {u"紫色为三级.", 210, 155, 13, false, 0xA953FF},
    {u"蓝色为二级.", 210, 175, 13, false, 0x0080FF},
    {u"绿色为一级.", 210, 195, 13, false, 0x00FF80},
    {u"白色为正常.", 210, 215, 13, false, 0xFFFFFF},
    {u"    等级越高越不", 210, 255, 13, false, 0xFFFF32},
    {u"可行房事，切记，", 210, 275, 13, false, 0xFFFF32},
    {u"切记！！！！！！", 210, 295, 13, false, 0xFFFF32},
};

// Counting a Chinese character as two columns and a blank or hyphen as one, the blanks
// bring every line with a consequence to 46 columns, so the consequences end together.
std::u16string HitLine(const RuleHit& hit) {
    std::u16string line = u"●";
    line += hit.name.utf16();
    if (hit.consequence.empty()) return line;
    const int blanks =
        2 * (22 - static_cast<int>(hit.consequence.utf16().size()) - static_cast<int>(line.size()));
    if (blanks > 0) line.append(blanks, u' ');
    line += u"--";
    line += hit.consequence.utf16();
    return line;
}

}  // namespace

void DrawHitList(AppContext& context, Canvas& frame) {
    // Lines below the frame's bottom are cut off by it; there is no limit on their number.
    for (size_t i = 0; i < context.dayHits.size(); ++i) {
        DrawShadowedText(false, frame, HitLine(context.dayHits[i]), 12, 0x6432FF, 18,
                         static_cast<float>(350 + 14 * i));
    }
}

void DrawLegendPanel(AppContext& context, Canvas& frame) {
    const SkinElement& check = context.tenFastDaysCheck;
    const int32_t frameX = context.tenFastDaysOn ? 14 : 0;  // frame 1 holds the tick
    frame.DrawImage(check.image, ImageRect{frameX, 0, 14, 14}, ImageRect{check.x, check.y, 14, 14});
    for (const LegendText& text : LegendTexts) {
        DrawShadowedText(text.bold, frame, text.text, text.size, text.colour, static_cast<float>(text.x),
                         static_cast<float>(text.y));
    }
}

void DrawLinkCaption(AppContext& context, Canvas& frame) {
    if (context.linkIndex < 0 || context.linkIndex >= static_cast<int32_t>(context.links.size())) return;
    const std::u16string& caption = context.links[context.linkIndex].caption;
    uint32_t colour;
    if (context.linkHover == 0) colour = 0xFFFFFF;
    else if (context.linkHover == 1) colour = 0xFF0000;
    else return;
    // At 13 pixels a character the caption is centred between the link arrows, x 24 to 190.
    const int n = static_cast<int>(caption.size());
    const int x = 24 + (166 - 13 * n) / 2;
    DrawShadowedText(false, frame, caption, 13, colour, static_cast<float>(x), 84);
}
