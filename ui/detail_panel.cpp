// The hit list of the displayed day, the legend panel with the 十斋日 check box, and
// the link caption.
#include <cassert>
#include <string>

#include "app/app_context.h"
#include "rules/verdict.h"
#include "ui/draw_list.h"
#include "ui/palette.h"
#include "ui/panels.h"

namespace {

struct LegendText {
    const char16_t* text;
    int x, y;
    TextStyle style;
    uint32_t colour;
};

constexpr uint32_t LegendYellow = 0xFFFF32;

// Each legend line is written in the colour it names, the colour of the month grid's
// day numbers for that severity class.
constexpr LegendText LegendTexts[] = {
    {u"十斋日", 225, 56, TextStyle::bold12, 0x1EBEED},
    {u"等级划分", 225, 35, TextStyle::bold18, LegendYellow},
    {u"黑色为顶级.", 210, 75, TextStyle::plain13, SeverityColours[7]},
    {u"红色为六级.", 210, 95, TextStyle::plain13, SeverityColours[6]},
    {u"橙色为五级.", 210, 115, TextStyle::plain13, SeverityColours[5]},
    {u"粉色为四级.", 210, 135, TextStyle::plain13, SeverityColours[4]},
    {u"紫色为三级.", 210, 155, TextStyle::plain13, SeverityColours[3]},
    {u"蓝色为二级.", 210, 175, TextStyle::plain13, SeverityColours[2]},
    {u"绿色为一级.", 210, 195, TextStyle::plain13, SeverityColours[1]},
    {u"白色为正常.", 210, 215, TextStyle::plain13, SeverityColours[0]},
    {u"    等级越高越不", 210, 255, TextStyle::plain13, LegendYellow},
    {u"可行房事，切记，", 210, 275, TextStyle::plain13, LegendYellow},
    {u"切记！！！！！！", 210, 295, TextStyle::plain13, LegendYellow},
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

void DrawHitList(std::span<const RuleHit> hits, DrawList& frame) {
    // Lines below the frame's bottom are cut off by it; there is no limit on their number.
    for (size_t i = 0; i < hits.size(); ++i)
        DrawShadowedText(frame, TextStyle::plain12, HitLine(hits[i]), 0x6432FF, 18, static_cast<float>(350 + 14 * i));
}

void DrawLegendPanel(const AppContext& context, DrawList& frame) {
    const SkinElement& check = context.tenFastDaysCheck;
    const int32_t frameX = context.tenFastDaysOn ? 14 : 0;  // frame 1 holds the tick
    frame.ops.push_back(ImageOp{check.image, ImageRect{frameX, 0, 14, 14}, ImageRect{check.x, check.y, 14, 14}});
    for (const LegendText& text : LegendTexts) {
        DrawShadowedText(frame, text.style, text.text, text.colour, static_cast<float>(text.x),
                         static_cast<float>(text.y));
    }
}

void DrawLinkCaption(const AppContext& context, DrawList& frame) {
    // The link steps keep the index within the list, which is never empty.
    assert(context.linkIndex >= 0 && context.linkIndex < static_cast<int32_t>(context.links.size()));
    if (context.links.empty()) return;
    const std::u16string& caption = context.links[context.linkIndex].caption;
    const uint32_t colour = context.linkHover ? 0xFF0000 : 0xFFFFFF;
    // At 13 pixels a character the caption is centred between the link arrows, x 24 to 190.
    const int n = static_cast<int>(caption.size());
    const int x = 24 + (166 - 13 * n) / 2;
    DrawShadowedText(frame, TextStyle::plain13, caption, colour, static_cast<float>(x), 84);
}
