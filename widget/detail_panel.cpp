// The hit list of the displayed day, the legend panel with the 十斋日 check box, and
// the link caption.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "widget/app_context.h"
#include "rules/verdict.h"
#include "widget/draw_list.h"
#include "widget/palette.h"
#include "widget/panels.h"
#include "widget/text_measure.h"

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

constexpr uint32_t HitListColour = 0x6432FF;
constexpr float HitListLeft = 18;
// Every consequence ends here: where a line of 46 half-width columns of 黑体 at 12
// pixels (6 pixels a column) ends, so that the lines of Chinese characters keep their
// place in that face.
constexpr float HitListRight = 294;

}  // namespace

void DrawHitList(std::span<const RuleHit> hits, TextMeasure& measure, DrawList& frame) {
    // Lines below the frame's bottom are cut off by it; there is no limit on their number.
    for (size_t i = 0; i < hits.size(); ++i) {
        const float y = static_cast<float>(350 + 14 * i);
        std::u16string name = u"●";
        name += hits[i].name.utf16();
        DrawShadowedText(frame, TextStyle::plain12, name, HitListColour, HitListLeft, y);
        if (hits[i].consequence.empty()) continue;
        // The consequence ends at the right edge by its advance in the face that draws
        // it, and never runs into the name.
        std::u16string consequence = u"--";
        consequence += hits[i].consequence.utf16();
        const float x = std::max(HitListLeft + measure.TextAdvance(TextStyle::plain12, name),
                                 HitListRight - measure.TextAdvance(TextStyle::plain12, consequence));
        DrawShadowedText(frame, TextStyle::plain12, consequence, HitListColour, x, y);
    }
}

void DrawLegendPanel(const AppContext& context, DrawList& frame) {
    const SkinElement& check = context.tenFastDaysCheck;
    const int32_t frameX = context.tenFastDaysOn ? 14 : 0;  // frame 1 holds the tick
    frame.ops.push_back(ImageOp{check.image, ImageRect{frameX, 0, 14, 14}, ImageRect{check.x, check.y, 14, 14}});
    for (const LegendText& text : LegendTexts) {
        DrawGlassText(frame, text.style, text.text, text.colour, static_cast<float>(text.x),
                         static_cast<float>(text.y));
    }
}

void DrawLinkCaption(const AppContext& context, TextMeasure& measure, DrawList& frame) {
    // The link steps keep the index within the list, which is never empty.
    assert(context.linkIndex >= 0 && context.linkIndex < static_cast<int32_t>(context.links.size()));
    if (context.links.empty()) return;
    const std::u16string& caption = context.links[context.linkIndex].caption;
    const uint32_t colour = context.linkHover ? 0xFF0000 : 0xFFFFFF;
    // Centred between the link arrows, x 24 to 190, on a whole pixel; a caption of n
    // Chinese characters, 13 pixels each, lands where counting them puts it.
    const float width = measure.TextAdvance(TextStyle::plain13, caption);
    const float x = 24 + std::floor((166 - width) / 2);
    DrawGlassText(frame, TextStyle::plain13, caption, colour, x, 84);
}
