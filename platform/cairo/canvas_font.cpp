#include "platform/cairo/canvas_font.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

#include "calendar/utf8.h"
#include "platform/launch/translation.h"

namespace {

FcPattern* MatchFont(FcPattern* pattern) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    return FcFontMatch(nullptr, pattern, &result);
}

// Whether the font that fontconfig picks for this family really has it among its
// names (fontconfig always picks some font, often a stand-in).
bool HasFamily(const std::string& family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    bool found = false;
    if (FcPattern* match = MatchFont(pattern)) {
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            if (family == reinterpret_cast<const char*>(name)) found = true;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

PangoFontDescription* Description(const std::string& family, bool bold, double emSize) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family.c_str());
    pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(description, emSize * PANGO_SCALE);
    return description;
}

class FontCache {
public:
    FontCache() {
        fontMap_ = pango_cairo_font_map_new();
        context_ = pango_font_map_create_context(fontMap_);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(context_, FALSE);
    }

    ~FontCache() {
        for (auto& [key, digits] : digits_) {
            for (size_t i = 0; i < digits.shaped; ++i) g_object_unref(digits.glyphs.glyphs[i].font);
        }
        for (auto& [key, font] : fonts_) {
            g_object_unref(font->layout);
            pango_font_description_free(font->description);
        }
        g_object_unref(context_);
        g_object_unref(fontMap_);
    }

    CanvasFont* Font(std::u16string_view face, double cellHeight, bool bold) {
        if (cellHeight <= 0) return nullptr;
        auto key = std::make_tuple(std::u16string(face), cellHeight, bold);
        auto found = fonts_.find(key);
        if (found != fonts_.end()) return found->second.get();
        auto font = std::make_unique<CanvasFont>();
        font->family = FamilyFor(face);
        font->cellHeight = cellHeight;
        font->bold = bold;
        // Outlines scale linearly without hinting, so the ratio of cell height to em
        // measured at a large size holds at every size.
        constexpr double referenceEm = 1024;
        double ascent = 0, descent = 0;
        Measure(font->family, bold, referenceEm, ascent, descent);
        font->emSize = ascent + descent > 0 ? cellHeight * referenceEm / (ascent + descent) : cellHeight;
        font->description = Description(font->family, bold, font->emSize);
        Measure(font->family, bold, font->emSize, font->ascent, font->descent);
        font->layout = pango_layout_new(context_);
        pango_layout_set_font_description(font->layout, font->description);
        return fonts_.emplace(key, std::move(font)).first->second.get();
    }

    static PangoLayout* Layout(const CanvasFont& font, std::u16string_view text) {
        std::string utf8 = ToUtf8(text);
        pango_layout_set_text(font.layout, utf8.data(), static_cast<int>(utf8.size()));
        return font.layout;
    }

    std::vector<PlacedGlyph> Shape(const CanvasFont& font, std::u16string_view text) {
        const Shaped shaped = ShapeRaw(font, ToUtf8(text));
        std::vector<PlacedGlyph> glyphs;
        for (const ShapedGlyph& glyph : shaped.glyphs) glyphs.push_back(Placed(glyph, glyph.x, shaped.baseline));
        return glyphs;
    }

    std::vector<PlacedGlyph> ShapeDigits(const CanvasFont& font, std::u16string_view text) {
        const DigitGlyphs* digits = Digits(font);
        if (!digits) return Shape(font, text);
        std::vector<PlacedGlyph> glyphs;
        int x = 0;
        for (char16_t c : text) {
            glyphs.push_back(PlaceDigit(*digits, c, x));
            x += digits->Of(c).width;
        }
        return glyphs;
    }

    const DigitGlyphs* Digits(const CanvasFont& font) {
        const DigitShapes& digits = DigitsOf(font);
        return digits.alone ? &digits.glyphs : nullptr;
    }

private:
    // A glyph as the shaper gives it, in Pango units: x is where its cell begins.
    struct ShapedGlyph {
        PangoFont* font;
        PangoGlyph glyph;
        int x;
        int xOffset;
        int yOffset;
        int width;
        bool operator==(const ShapedGlyph&) const = default;
    };

    struct Shaped {
        std::vector<ShapedGlyph> glyphs;  // without the empty and unknown ones
        int baseline = 0;                 // below the line's top: the tallest run's ascent, as the layout has it
    };

    static PlacedGlyph Placed(const ShapedGlyph& glyph, int x, int baseline) {
        return PlacedGlyph{glyph.font, glyph.glyph, static_cast<double>(x + glyph.xOffset) / PANGO_SCALE,
                           static_cast<double>(baseline + glyph.yOffset) / PANGO_SCALE};
    }

    // The fonts of the glyphs are held by the items, which this frees: they stay alive
    // as long as the font map keeps them, or a caller holds a reference.
    Shaped ShapeRaw(const CanvasFont& font, const std::string& utf8) {
        Shaped result;
        pango_context_set_font_description(context_, font.description);
        PangoAttrList* attrs = pango_attr_list_new();
        GList* items = pango_itemize(context_, utf8.data(), 0, static_cast<int>(utf8.size()), attrs, nullptr);
        pango_attr_list_unref(attrs);
        // The runs lie left to right in the order of the text: the widget's texts have
        // no right-to-left parts.
        std::vector<std::pair<PangoItem*, PangoGlyphString*>> runs;
        for (GList* link = items; link; link = link->next) {
            auto* item = static_cast<PangoItem*>(link->data);
            PangoGlyphString* shaped = pango_glyph_string_new();
            pango_shape_item(item, utf8.data(), static_cast<int>(utf8.size()), nullptr, shaped, PANGO_SHAPE_NONE);
            PangoRectangle logical;
            pango_glyph_string_extents(shaped, item->analysis.font, nullptr, &logical);
            result.baseline = std::max(result.baseline, -logical.y);
            runs.emplace_back(item, shaped);
        }
        int x = 0;
        for (auto [item, shaped] : runs) {
            for (int i = 0; i < shaped->num_glyphs; ++i) {
                const PangoGlyphInfo& info = shaped->glyphs[i];
                if (info.glyph != PANGO_GLYPH_EMPTY && !(info.glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
                    result.glyphs.push_back(ShapedGlyph{item->analysis.font, info.glyph, x, info.geometry.x_offset,
                                                        info.geometry.y_offset, info.geometry.width});
                }
                x += info.geometry.width;
            }
            pango_glyph_string_free(shaped);
        }
        g_list_free_full(items, reinterpret_cast<GDestroyNotify>(pango_item_free));
        return result;
    }

    static constexpr char DigitChars[] = "0123456789:";

    // Each digit's and the colon's glyph shaped alone, and whether every pair of them
    // shapes as the two side by side at their advances (one font, no kerning, no
    // ligature): then so does any text of them.
    struct DigitShapes {
        DigitGlyphs glyphs;
        size_t shaped = 0;  // of glyphs, the first ones, each holding its font
        bool alone = false;
    };

    const DigitShapes& DigitsOf(const CanvasFont& font) {
        auto found = digits_.find(&font);
        if (found != digits_.end()) return found->second;
        std::vector<ShapedGlyph> glyphs;
        int baseline = 0;
        bool alone = true;
        for (const char* c = DigitChars; *c; ++c) {
            const Shaped one = ShapeRaw(font, std::string(1, *c));
            if (one.glyphs.size() != 1 || (c != DigitChars && one.baseline != baseline)) alone = false;
            if (one.glyphs.empty()) break;
            baseline = one.baseline;
            glyphs.push_back(one.glyphs[0]);
        }
        for (size_t a = 0; alone && a < glyphs.size(); ++a) {
            for (size_t b = 0; alone && b < glyphs.size(); ++b) {
                const Shaped pair = ShapeRaw(font, std::string{DigitChars[a], DigitChars[b]});
                ShapedGlyph second = glyphs[b];
                second.x = glyphs[a].width;
                alone = pair.baseline == baseline && pair.glyphs.size() == 2 && pair.glyphs[0] == glyphs[a] &&
                        pair.glyphs[1] == second;
            }
        }
        DigitShapes digits;
        digits.alone = alone;
        digits.shaped = glyphs.size();
        digits.glyphs.baseline = baseline;
        for (size_t i = 0; i < glyphs.size(); ++i) {
            const ShapedGlyph& glyph = glyphs[i];
            digits.glyphs.glyphs[i] = DigitGlyph{glyph.font, glyph.glyph, glyph.xOffset, glyph.yOffset, glyph.width};
            // Held for the table's life, so that a glyph's font names it for good.
            g_object_ref(glyph.font);
        }
        return digits_.emplace(&font, digits).first->second;
    }

    std::string FamilyFor(std::u16string_view face) {
        auto found = families_.find(std::u16string(face));
        if (found != families_.end()) return found->second;
        return families_.emplace(std::u16string(face), ResolveFontFamily(face)).first->second;
    }

    void Measure(const std::string& family, bool bold, double emSize, double& ascent, double& descent) {
        PangoFontDescription* description = Description(family, bold, emSize);
        PangoFont* font = pango_font_map_load_font(fontMap_, context_, description);
        pango_font_description_free(description);
        ascent = descent = 0;
        if (!font) return;
        PangoFontMetrics* metrics = pango_font_get_metrics(font, nullptr);
        ascent = static_cast<double>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE;
        descent = static_cast<double>(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE;
        pango_font_metrics_unref(metrics);
        g_object_unref(font);
    }

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    std::map<std::u16string, std::string> families_;
    std::map<std::tuple<std::u16string, double, bool>, std::unique_ptr<CanvasFont>> fonts_;
    std::map<const CanvasFont*, DigitShapes> digits_;
};

FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

}  // namespace

std::string ResolveFontFamily(std::u16string_view face) {
    std::string wanted = ToUtf8(face);
    if (!wanted.empty() && HasFamily(wanted)) return wanted;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    // 黑体 draws blanks, hyphens, digits and Latin letters half as wide as a Chinese
    // character, and the widget counts on that when it lines up the hit list and
    // centres its captions. A face of that kind is preferred; fontconfig weighs the
    // language above the spacing, so a Chinese face wins either way.
    FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
    std::string family = "sans-serif";
    if (FcPattern* match = MatchFont(pattern)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
            family = reinterpret_cast<const char*>(name);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

std::u16string MissingGlyphs(std::u16string_view text) {
    std::u16string missing;
    FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
    for (char16_t c : text) {
        FcCharSet* charset = FcCharSetCreate();
        FcCharSetAddChar(charset, c);
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddCharSet(pattern, FC_CHARSET, charset);
        FcFontSet* fonts = FcFontList(nullptr, pattern, family);
        if (!fonts || fonts->nfont == 0) missing += c;
        if (fonts) FcFontSetDestroy(fonts);
        FcPatternDestroy(pattern);
        FcCharSetDestroy(charset);
    }
    FcObjectSetDestroy(family);
    return missing;
}

void WarnIfChineseGlyphsMissing(const char* program) {
    // Characters of the weekday, month, lunar and rule texts, every one drawn each frame.
    const std::u16string missing = MissingGlyphs(u"星期年月日农历禁忌");
    if (missing.empty()) return;
    const std::string line = Format(Translated("warning: no installed font has the Chinese glyphs %s: the text will be "
                                               "blank; install fonts-noto-cjk or fonts-wqy-zenhei"),
                                    {ToUtf8(missing)});
    std::fprintf(stderr, "%s: %s\n", program, line.c_str());
}

CanvasFont* CachedFont(std::u16string_view face, double cellHeight, bool bold) {
    return Fonts().Font(face, cellHeight, bold);
}

PangoLayout* LayOutText(const CanvasFont& font, std::u16string_view text) { return Fonts().Layout(font, text); }

std::vector<PlacedGlyph> ShapeText(const CanvasFont& font, std::u16string_view text) {
    return Fonts().Shape(font, text);
}

std::vector<PlacedGlyph> ShapeDigits(const CanvasFont& font, std::u16string_view text) {
    return Fonts().ShapeDigits(font, text);
}

const DigitGlyphs* DigitGlyphsOf(const CanvasFont& font) { return Fonts().Digits(font); }

PlacedGlyph PlaceDigit(const DigitGlyphs& digits, char16_t c, int x) {
    const DigitGlyph& glyph = digits.Of(c);
    return PlacedGlyph{glyph.font, glyph.glyph, static_cast<double>(x + glyph.xOffset) / PANGO_SCALE,
                       static_cast<double>(digits.baseline + glyph.yOffset) / PANGO_SCALE};
}
