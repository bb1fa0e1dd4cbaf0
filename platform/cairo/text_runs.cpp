#include "platform/cairo/text_runs.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/cairo/canvas_font.h"
#include "platform/cairo/shifted_mask.h"

namespace {

// Sub-pixel positions are kept to a 64th of a pixel: enough for the shadow offsets
// of 0.6 to 1.2 pixels, and few enough kinds of runs per string.
constexpr int PhaseSteps = 64;
// Glyphs are placed within a string to a 16th of a pixel.
constexpr int GlyphPhaseSteps = 16;
// Once the kept runs' pictures take more than this many bytes, those not used in the
// last frame are dropped. One frame's runs take about a megabyte.
constexpr size_t CacheBytes = 8 << 20;
// Once the kept glyphs take more than this many bytes, they are all dropped.
constexpr size_t GlyphCacheBytes = 4 << 20;

// One copy of a run after placing: its colour, whole pixel and sub-pixel phase.
struct Placed {
    uint32_t colour;
    int pixelX;
    int pixelY;
    int phaseX;
    int phaseY;
};

// A run of copies of one string: per copy its colour, its whole-pixel offset from
// the first copy, and its phase. Found by a view of it, made without allocating.
struct RunKeyView {
    const CanvasFont* font;
    std::u16string_view text;
    std::span<const int32_t> steps;
};

struct RunKey {
    const CanvasFont* font;
    std::u16string text;
    std::vector<int32_t> steps;
    operator RunKeyView() const { return {font, text, steps}; }
};

struct RunKeyHash {
    using is_transparent = void;
    size_t operator()(RunKeyView key) const {
        size_t h = std::hash<std::u16string_view>{}(key.text) ^ std::hash<const void*>{}(key.font);
        for (int32_t step : key.steps) h = h * 1000003u ^ static_cast<uint32_t>(step);
        return h;
    }
};

struct RunKeyEqual {
    using is_transparent = void;
    bool operator()(RunKeyView a, RunKeyView b) const {
        return a.font == b.font && a.text == b.text && std::ranges::equal(a.steps, b.steps);
    }
};

struct GlyphKey {
    PangoFont* font;
    PangoGlyph glyph;
    int phaseX;
    int phaseY;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    size_t operator()(const GlyphKey& key) const {
        return std::hash<const void*>{}(key.font) ^
               (static_cast<size_t>(key.glyph) * 1000003u + static_cast<size_t>(key.phaseX * GlyphPhaseSteps + key.phaseY));
    }
};

// One glyph's coverage at one sub-pixel phase; pixel (0, 0) lies at (left, top) from
// the whole pixel of the glyph's origin.
struct GlyphMask {
    cairo_surface_t* surface = nullptr;  // A8; null for a glyph without ink
    int left = 0;
    int top = 0;
};

// A run composited into one premultiplied picture; pixel (0, 0) lies at (left, top)
// from the first copy's whole pixel.
struct TextSprite {
    cairo_surface_t* surface = nullptr;  // ARGB32; null when the string has no ink
    int left = 0;
    int top = 0;
    uint64_t lastFrame = 0;
    bool recurs = false;  // made again after it was dropped: kept when replaced
};

// Adds the A8 mask, its top left at (x, y), into the A8 coverage, which holds all of
// it; glyphs that overlap add up and are held at full coverage, as Cairo's ADD does.
void AddCoverage(cairo_surface_t* coverage, cairo_surface_t* mask, int x, int y) {
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    const int maskStride = cairo_image_surface_get_stride(mask);
    const int coverStride = cairo_image_surface_get_stride(coverage);
    const unsigned char* from = cairo_image_surface_get_data(mask);
    unsigned char* to = cairo_image_surface_get_data(coverage) + static_cast<size_t>(y) * coverStride + x;
    for (int row = 0; row < height; ++row, from += maskStride, to += coverStride) {
        for (int column = 0; column < width; ++column)
            to[column] = static_cast<unsigned char>(std::min(255, to[column] + from[column]));
    }
}

class RunCache {
public:
    ~RunCache() {
        for (auto& [key, sprite] : sprites_) cairo_surface_destroy(sprite.surface);
        for (auto& [key, mask] : glyphs_) cairo_surface_destroy(mask.surface);
        for (PangoFont* font : keptFonts_) g_object_unref(font);
    }

    void BeginFrame() {
        ++frame_;
        DropUnused();
    }

    void DrawRun(cairo_t* cr, const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run,
                 Rect clip) {
        const Located located = Locate(font, text, run);
        if (!located.sprite || !located.sprite->surface) return;
        if (IsEmpty(Intersection(BoundsOf(located), clip))) return;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_set_source_surface(cr, located.sprite->surface, located.x + located.sprite->left,
                                 located.y + located.sprite->top);
        cairo_paint(cr);
        cairo_restore(cr);
    }

    // Drops the run's picture, if it is kept, unless the run has come back since it was
    // last dropped: the link captions take turns and come back every few seconds, the
    // clock's texts only the next day.
    void Forget(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run) {
        if (text.empty() || run.empty()) return;
        const RunKeyView key = KeyOf(font, text, run);
        auto found = sprites_.find(key);
        if (found == sprites_.end() || found->second.recurs) return;
        spriteBytes_ -= Bytes(found->second.surface);
        cairo_surface_destroy(found->second.surface);
        sprites_.erase(found);
        dropped_[nextDropped_] = RunKeyHash{}(key);
        nextDropped_ = (nextDropped_ + 1) % dropped_.size();
    }

    Rect Bounds(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run) {
        const Located located = Locate(font, text, run);
        if (!located.sprite || !located.sprite->surface) return Rect{0, 0, 0, 0};
        return BoundsOf(located);
    }

private:
    // The run's picture, made or found, and the whole pixel of its first copy.
    struct Located {
        const TextSprite* sprite = nullptr;
        int x = 0;
        int y = 0;
    };

    static Rect BoundsOf(const Located& located) {
        const int left = located.x + located.sprite->left;
        const int top = located.y + located.sprite->top;
        return Rect{left, top, left + cairo_image_surface_get_width(located.sprite->surface),
                    top + cairo_image_surface_get_height(located.sprite->surface)};
    }

    // The run's key, in placed_ and steps_, good until the next call.
    RunKeyView KeyOf(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run) {
        placed_.clear();
        for (const TextDraw& draw : run) placed_.push_back(Place(font, draw));
        steps_.clear();
        for (const Placed& p : placed_) {
            steps_.insert(steps_.end(), {static_cast<int32_t>(p.colour), p.pixelX - placed_[0].pixelX,
                                         p.pixelY - placed_[0].pixelY, p.phaseX, p.phaseY});
        }
        return RunKeyView{&font, text, steps_};
    }

    Located Locate(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run) {
        if (text.empty() || run.empty()) return {};
        const RunKeyView key = KeyOf(font, text, run);
        const TextSprite& sprite = Sprite(key, placed_);
        return Located{&sprite, placed_[0].pixelX, placed_[0].pixelY};
    }

    // Only between frames, so that what a frame holds stays valid while it draws.
    void DropUnused() {
        if (glyphBytes_ > GlyphCacheBytes) {
            for (auto& [key, mask] : glyphs_) cairo_surface_destroy(mask.surface);
            glyphs_.clear();
            glyphBytes_ = 0;
        }
        if (spriteBytes_ <= CacheBytes) return;
        std::erase_if(sprites_, [this](auto& entry) {
            if (entry.second.lastFrame + 1 >= frame_) return false;
            spriteBytes_ -= Bytes(entry.second.surface);
            cairo_surface_destroy(entry.second.surface);
            return true;
        });
    }

    static size_t Bytes(cairo_surface_t* surface) {
        if (!surface) return 0;
        return static_cast<size_t>(cairo_image_surface_get_stride(surface)) *
               static_cast<size_t>(cairo_image_surface_get_height(surface));
    }

    // Splits a draw's device position, a sixth of the em right of its anchor, into
    // the whole pixel and the sub-pixel phase.
    static Placed Place(const CanvasFont& font, const TextDraw& draw) {
        double x = draw.x + font.emSize / 6;
        double pixelX = std::floor(x);
        double pixelY = std::floor(draw.y);
        int phaseX = static_cast<int>(std::lround((x - pixelX) * PhaseSteps));
        int phaseY = static_cast<int>(std::lround((draw.y - pixelY) * PhaseSteps));
        if (phaseX == PhaseSteps) phaseX = 0, pixelX += 1;
        if (phaseY == PhaseSteps) phaseY = 0, pixelY += 1;
        return Placed{draw.colour & 0xFFFFFFu, static_cast<int>(pixelX), static_cast<int>(pixelY), phaseX, phaseY};
    }

    const GlyphMask& Glyph(PangoFont* font, PangoGlyph glyph, int phaseX, int phaseY) {
        GlyphKey key{font, glyph, phaseX, phaseY};
        auto found = glyphs_.find(key);
        if (found != glyphs_.end()) return found->second;
        if (keptFonts_.insert(font).second) g_object_ref(font);
        GlyphMask mask = RenderGlyph(font, glyph, phaseX, phaseY);
        glyphBytes_ += Bytes(mask.surface);
        return glyphs_.emplace(key, mask).first->second;
    }

    static GlyphMask RenderGlyph(PangoFont* font, PangoGlyph glyph, int phaseX, int phaseY) {
        GlyphMask mask;
        cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(font));
        if (!scaled) return mask;
        cairo_glyph_t outline{glyph, 0, 0};
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(scaled, &outline, 1, &extents);
        if (extents.width <= 0 || extents.height <= 0) return mask;
        double originX = static_cast<double>(phaseX) / GlyphPhaseSteps;
        double originY = static_cast<double>(phaseY) / GlyphPhaseSteps;
        // Two pixels of room on every side for anti-aliasing and synthetic bold.
        mask.left = static_cast<int>(std::floor(originX + extents.x_bearing)) - 2;
        mask.top = static_cast<int>(std::floor(originY + extents.y_bearing)) - 2;
        int right = static_cast<int>(std::ceil(originX + extents.x_bearing + extents.width)) + 2;
        int bottom = static_cast<int>(std::ceil(originY + extents.y_bearing + extents.height)) + 2;
        mask.surface = cairo_image_surface_create(CAIRO_FORMAT_A8, right - mask.left, bottom - mask.top);
        cairo_t* cr = cairo_create(mask.surface);
        cairo_set_scaled_font(cr, scaled);
        outline.x = originX - mask.left;
        outline.y = originY - mask.top;
        cairo_glyph_path(cr, &outline, 1);
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(mask.surface);  // read as bytes from here on
        return mask;
    }

    // The run is composited in order onto one transparent picture, which then goes
    // onto the frame in one step; compositing "over" is associative, so this gives the
    // picture of drawing the copies one by one.
    const TextSprite& Sprite(RunKeyView key, const std::vector<Placed>& placed) {
        auto found = sprites_.find(key);
        if (found == sprites_.end()) {
            const bool recurs = std::ranges::find(dropped_, RunKeyHash{}(key)) != dropped_.end();
            RunKey kept{key.font, std::u16string(key.text), {key.steps.begin(), key.steps.end()}};
            found = sprites_.emplace(std::move(kept), Render(*key.font, key.text, placed)).first;
            found->second.recurs = recurs;
            spriteBytes_ += Bytes(found->second.surface);
        }
        found->second.lastFrame = frame_;
        return found->second;
    }

    // The last copy, the one on top, is built from the coverage of its glyphs, each
    // filled as outlines once at its sub-pixel phase and kept (Cairo's own glyph
    // rendering would round every glyph to a whole pixel). The copies under it (the
    // shadow) are that coverage moved by their sub-pixel offsets with bilinear
    // resampling.
    TextSprite Render(const CanvasFont& font, std::u16string_view text, const std::vector<Placed>& placed) {
        TextSprite sprite;
        const std::vector<PlacedGlyph> glyphs = ShapeText(font, text);
        // Each copy's origin, from the first copy's whole pixel.
        std::vector<std::pair<double, double>> origins;
        for (const Placed& p : placed) {
            origins.emplace_back(p.pixelX - placed[0].pixelX + static_cast<double>(p.phaseX) / PhaseSteps,
                                 p.pixelY - placed[0].pixelY + static_cast<double>(p.phaseY) / PhaseSteps);
        }
        const auto [topX, topY] = origins.back();

        struct Piece {
            const GlyphMask* mask;
            int x, y;
        };
        std::vector<Piece> pieces;
        int coverLeft = INT_MAX, coverTop = INT_MAX, coverRight = INT_MIN, coverBottom = INT_MIN;
        for (const PlacedGlyph& glyph : glyphs) {
            double x = topX + glyph.x;
            double y = topY + glyph.y;
            double pixelX = std::floor(x);
            double pixelY = std::floor(y);
            int phaseX = static_cast<int>(std::lround((x - pixelX) * GlyphPhaseSteps));
            int phaseY = static_cast<int>(std::lround((y - pixelY) * GlyphPhaseSteps));
            if (phaseX == GlyphPhaseSteps) phaseX = 0, pixelX += 1;
            if (phaseY == GlyphPhaseSteps) phaseY = 0, pixelY += 1;
            const GlyphMask& mask = Glyph(glyph.font, glyph.glyph, phaseX, phaseY);
            if (!mask.surface) continue;
            Piece piece{&mask, static_cast<int>(pixelX) + mask.left, static_cast<int>(pixelY) + mask.top};
            coverLeft = std::min(coverLeft, piece.x);
            coverTop = std::min(coverTop, piece.y);
            coverRight = std::max(coverRight, piece.x + cairo_image_surface_get_width(mask.surface));
            coverBottom = std::max(coverBottom, piece.y + cairo_image_surface_get_height(mask.surface));
            pieces.push_back(piece);
        }
        if (pieces.empty()) return sprite;
        cairo_surface_t* coverage =
            cairo_image_surface_create(CAIRO_FORMAT_A8, coverRight - coverLeft, coverBottom - coverTop);
        for (const Piece& piece : pieces)
            AddCoverage(coverage, piece.mask->surface, piece.x - coverLeft, piece.y - coverTop);
        cairo_surface_mark_dirty(coverage);

        double minX = 0, minY = 0, maxX = 0, maxY = 0;  // the copies' shifts from the top copy
        for (const auto& [x, y] : origins) {
            minX = std::min(minX, x - topX);
            minY = std::min(minY, y - topY);
            maxX = std::max(maxX, x - topX);
            maxY = std::max(maxY, y - topY);
        }
        sprite.left = static_cast<int>(std::floor(coverLeft + minX));
        sprite.top = static_cast<int>(std::floor(coverTop + minY));
        int right = static_cast<int>(std::ceil(coverRight + maxX));
        int bottom = static_cast<int>(std::ceil(coverBottom + maxY));
        sprite.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - sprite.left, bottom - sprite.top);
        // Each copy is the coverage moved by its whole pixels and its 64ths, resampled.
        for (size_t i = 0; i < placed.size(); ++i) {
            const double x = coverLeft + origins[i].first - topX - sprite.left;
            const double y = coverTop + origins[i].second - topY - sprite.top;
            MaskOver(sprite.surface, coverage, x, y, placed[i].colour);
        }
        cairo_surface_destroy(coverage);
        return sprite;
    }

    std::unordered_map<RunKey, TextSprite, RunKeyHash, RunKeyEqual> sprites_;
    std::vector<Placed> placed_;  // of the run last looked up
    std::vector<int32_t> steps_;
    size_t spriteBytes_ = 0;
    std::unordered_map<GlyphKey, GlyphMask, GlyphKeyHash> glyphs_;
    size_t glyphBytes_ = 0;
    // The keys of the runs last dropped, by their hashes; a clash only keeps a picture.
    std::array<size_t, 64> dropped_{};
    size_t nextDropped_ = 0;
    std::set<PangoFont*> keptFonts_;  // referenced, so that a font's address names it for good
    uint64_t frame_ = 0;
};

RunCache& Runs() {
    static RunCache cache;
    return cache;
}

}  // namespace

void BeginTextFrame() { Runs().BeginFrame(); }

void DrawTextRun(cairo_t* cr, const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run,
                 Rect clip) {
    Runs().DrawRun(cr, font, text, run, clip);
}

void ForgetTextRun(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run) {
    Runs().Forget(font, text, run);
}

Rect TextRunBounds(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run) {
    return Runs().Bounds(font, text, run);
}
