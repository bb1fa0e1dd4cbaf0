// Font choice and size on Cairo: a Chinese face where 黑体 is missing, sized so that
// its cell (ascent plus descent) is the height asked for, bold drawn heavier.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include "platform/cairo/cairo_canvas.h"
#include "platform/cairo/canvas_font.h"
#include "tests/cairo/frame_pixels.h"

namespace {

// Whether the installed font that fontconfig gives for the family has these characters.
bool FamilyHasCharacters(const std::string& family, std::initializer_list<FcChar32> characters) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcCharSet* charset = nullptr;
    bool all = match && FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) == FcResultMatch;
    for (FcChar32 c : characters) all = all && FcCharSetHasChar(charset, c);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return all;
}

TEST(Font, ChoosesAFaceThatDrawsTheWidgetsChinese) {
    // 黑, 斋, 闰 and the full-width exclamation mark of the warning lines.
    for (std::u16string_view face : {std::u16string_view(u"黑体"), std::u16string_view(u"No Such Face")}) {
        std::string family = ResolveFontFamily(face);
        EXPECT_TRUE(FamilyHasCharacters(family, {0x9ED1, 0x658B, 0x95F0, 0xFF01})) << family;
    }
}

TEST(Font, CellHeightIsTheSizeAskedFor) {
    // Measured afresh through Pango from the font's description, unhinted as the
    // canvas draws, at every size the widget uses, in both weights.
    PangoFontMap* fontMap = pango_cairo_font_map_new();
    PangoContext* context = pango_font_map_create_context(fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    for (int size : {9, 12, 13, 14, 15, 18, 35}) {
        for (bool bold : {false, true}) {
            CanvasFont* font = CachedFont(u"黑体", size, bold);
            ASSERT_NE(font, nullptr);
            PangoFont* loaded = pango_font_map_load_font(fontMap, context, font->description);
            ASSERT_NE(loaded, nullptr);
            PangoFontMetrics* metrics = pango_font_get_metrics(loaded, nullptr);
            double cell = static_cast<double>(pango_font_metrics_get_ascent(metrics) +
                                              pango_font_metrics_get_descent(metrics)) /
                          PANGO_SCALE;
            EXPECT_NEAR(cell, size, 0.05) << size << (bold ? " bold" : "");
            pango_font_metrics_unref(metrics);
            g_object_unref(loaded);
        }
    }
    g_object_unref(context);
    g_object_unref(fontMap);
}

TEST(Font, BoldDrawsHeavierStrokes) {
    auto ink = [](bool bold) {
        static CairoCanvas canvas;
        cairo_surface_t* surface = CreateFrameSurface();
        canvas.BeginFrame(surface);
        canvas.DrawText(TextOp{bold ? TextStyle::bold12 : TextStyle::plain12, u"十斋日", 0xFF1EBEED, 225, 56});
        canvas.EndFrame();
        FramePixels frame = ReadPixels(surface);
        cairo_surface_destroy(surface);
        long sum = 0;
        for (uint32_t v : frame.argb) sum += v >> 24;
        return sum;
    };
    EXPECT_GT(ink(true), ink(false) * 115 / 100);
}

}  // namespace
