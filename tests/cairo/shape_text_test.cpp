// ShapeText against a PangoLayout of the same text: every text the widget draws, in
// its style, at two display scales, gives the same glyphs at the same places. And
// ShapeDigits against ShapeText for every second of a day's clock and every text of
// digits the widget draws.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <string>
#include <vector>

#include "widget/app_context.h"
#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/canvas_font.h"
#include "widget/frame.h"

namespace {

// The glyphs where the layout puts them, read line by line through its iterator.
std::vector<PlacedGlyph> LaidOutGlyphs(const CanvasFont& font, std::u16string_view text) {
    std::vector<PlacedGlyph> glyphs;
    PangoLayoutIter* iter = pango_layout_get_iter(LayOutText(font, text));
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
        if (!run) continue;
        PangoRectangle logical;
        pango_layout_iter_get_run_extents(iter, nullptr, &logical);
        const double baseline = static_cast<double>(pango_layout_iter_get_baseline(iter)) / PANGO_SCALE;
        int x = logical.x;
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run->glyphs->glyphs[i];
            if (info.glyph != PANGO_GLYPH_EMPTY && !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                glyphs.push_back(PlacedGlyph{run->item->analysis.font, info.glyph,
                                             static_cast<double>(x + info.geometry.x_offset) / PANGO_SCALE,
                                             baseline + static_cast<double>(info.geometry.y_offset) / PANGO_SCALE});
            }
            x += info.geometry.width;
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    return glyphs;
}

std::string Describe(const std::vector<PlacedGlyph>& glyphs) {
    std::string out;
    for (const PlacedGlyph& g : glyphs) {
        char* family = pango_font_description_to_string(pango_font_describe(g.font));
        out += std::string(family) + " " + std::to_string(g.glyph) + " @" + std::to_string(g.x) + "," +
               std::to_string(g.y) + "; ";
        g_free(family);
    }
    return out;
}

// The texts of frames in several states: days with and without rule hits, each link
// caption, a day's tooltip, and the clock at many times.
std::vector<TextOp> WidgetTexts() {
    AppContext context;
    ConstructAppContext(context, LocalTime{2026, 12, 18, 12, 34, 56}, 1920);
    CairoCanvas canvas;
    std::vector<TextOp> texts;
    auto collect = [&] {
        for (const DrawOp& op : BuildFrame(context, canvas).ops)
            if (const auto* text = std::get_if<TextOp>(&op)) texts.push_back(*text);
    };
    const struct {
        uint16_t year, month, day;
    } days[] = {{2026, 12, 18}, {2017, 2, 11}, {1901, 1, 1}, {2050, 12, 31}, {2020, 5, 23}};
    for (const auto& day : days) {
        context.displayYear = day.year, context.displayMonth = day.month, context.displayDay = day.day;
        collect();
    }
    for (int32_t link = 0; link < static_cast<int32_t>(context.links.size()); ++link) {
        context.linkIndex = link;
        collect();
    }
    context.hoverDay = context.tooltipDay = 11;
    collect();
    for (int seconds = 0; seconds < 86400; seconds += 3599) {
        context.clockHour = static_cast<uint16_t>(seconds / 3600);
        context.clockMinute = static_cast<uint16_t>(seconds / 60 % 60);
        context.clockSecond = static_cast<uint16_t>(seconds % 60);
        collect();
    }
    return texts;
}

TEST(ShapeText, PutsEveryGlyphWhereTheLayoutDoes) {
    const std::vector<TextOp> texts = WidgetTexts();
    ASSERT_GT(texts.size(), 100u);
    for (double scale : {1.0, 1.5}) {
        for (const TextOp& op : texts) {
            const TextStyleInfo& style = StyleOf(op.style);
            const CanvasFont* font = CachedFont(style.face, style.cellHeight * scale, style.bold);
            ASSERT_NE(font, nullptr);
            ASSERT_EQ(Describe(ShapeText(*font, op.text)), Describe(LaidOutGlyphs(*font, op.text)))
                << "text of " << op.text.size() << " characters in style " << static_cast<int>(op.style)
                << " at scale " << scale;
        }
    }
}

bool SamePlaces(const std::vector<PlacedGlyph>& a, const std::vector<PlacedGlyph>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const PlacedGlyph& x, const PlacedGlyph& y) {
        return x.font == y.font && x.glyph == y.glyph && x.x == y.x && x.y == y.y;
    });
}

bool OfDigits(std::u16string_view text) {
    return std::ranges::all_of(text, [](char16_t c) { return (c >= u'0' && c <= u'9') || c == u':'; });
}

TEST(ShapeDigits, PutsEveryGlyphWhereShapeTextDoes) {
    std::vector<TextOp> texts;
    for (const TextOp& op : WidgetTexts())
        if (OfDigits(op.text)) texts.push_back(op);
    ASSERT_GT(texts.size(), 30u);
    const auto found = std::ranges::find_if(texts, [](const TextOp& op) { return op.text.size() == 8; });
    ASSERT_NE(found, texts.end());
    TextOp clock = *found;
    for (int second = 0; second < 86400; ++second) {
        const int parts[] = {second / 3600, second / 60 % 60, second % 60};
        clock.text.clear();
        for (int part : parts) {
            if (!clock.text.empty()) clock.text += u':';
            clock.text += {static_cast<char16_t>(u'0' + part / 10), static_cast<char16_t>(u'0' + part % 10)};
        }
        texts.push_back(clock);
    }
    for (double scale : {1.0, 1.5, 2.0}) {
        for (const TextOp& op : texts) {
            const TextStyleInfo& style = StyleOf(op.style);
            const CanvasFont* font = CachedFont(style.face, style.cellHeight * scale, style.bold);
            ASSERT_NE(font, nullptr);
            ASSERT_TRUE(SamePlaces(ShapeDigits(*font, op.text), ShapeText(*font, op.text)))
                << Describe(ShapeDigits(*font, op.text)) << " against " << Describe(ShapeText(*font, op.text))
                << " in style " << static_cast<int>(op.style) << " at scale " << scale;
        }
    }
}

}  // namespace
