#include "platform/cairo/text_runs.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <cmath>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/cairo/canvas_font.h"
#include "platform/cairo/lay_over.h"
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
// Once the kept pictures of characters with their copies take more than this many
// bytes, they are all dropped, with the runs composed of them.
constexpr size_t CharacterCacheBytes = 4 << 20;
// The longest text composed on the spot from its characters' places, without a kept
// run: the clock's eight characters and the day numbers' two, with room to spare.
constexpr size_t MostComposed = 16;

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
    Rect ink{0, 0, 0, 0};  // the pixels of the surface with any coverage
};

// A premultiplied ARGB32 picture whose pixel (0, 0) lies at (left, top) from a place
// its owner names; the surface is null when there is no ink.
struct Picture {
    cairo_surface_t* surface = nullptr;
    int left = 0;
    int top = 0;
};

// One character of a run composed of the pictures of its characters: the glyph with
// every copy of the run, its picture's top left at (x, y) from the first copy's whole
// pixel.
struct Piece {
    const Picture* picture;
    int x;
    int y;
    bool operator==(const Piece&) const = default;
};

// A run's picture, found from its first copy's whole pixel: one picture of the whole
// run, or the pictures of its characters side by side.
struct TextSprite {
    Picture whole;
    std::vector<Piece> pieces;
    Rect box{0, 0, 0, 0};  // the pixels it covers; empty when the string has no ink
    uint64_t lastFrame = 0;
    bool recurs = false;  // made again after it was dropped: kept when replaced
};

// A character's picture with the copies of a run: its glyph and the run's steps. Found
// by a view of it, made without allocating: a clock's second looks up eight.
struct CharacterKeyView {
    GlyphKey glyph;
    std::span<const int32_t> steps;
};

struct CharacterKey {
    GlyphKey glyph;
    std::vector<int32_t> steps;
    operator CharacterKeyView() const { return {glyph, steps}; }
};

struct CharacterKeyHash {
    using is_transparent = void;
    size_t operator()(CharacterKeyView key) const {
        size_t h = GlyphKeyHash{}(key.glyph);
        for (int32_t step : key.steps) h = h * 1000003u ^ static_cast<uint32_t>(step);
        return h;
    }
};

struct CharacterKeyEqual {
    using is_transparent = void;
    bool operator()(CharacterKeyView a, CharacterKeyView b) const {
        return a.glyph == b.glyph && std::ranges::equal(a.steps, b.steps);
    }
};

// The copies' shifts from the top copy, the one drawn last.
struct Shifts {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// What a kind of run's copies make of every glyph: each copy's shift from the top
// copy, their range, and the top copy's origin from the first copy's whole pixel.
struct CopiesGeometry {
    std::vector<std::pair<double, double>> shifts;
    Shifts range;
    double topX = 0;
    double topY = 0;
};

// A character of a text of digits and colons at one place: its piece and the pixels
// the piece covers, from the first copy's whole pixel, and the pixels its copies may
// read ink from (see Disjoint). The picture is null for a glyph without ink.
struct CharacterPlace {
    int cellX;  // where the character's cell begins, Pango units from the line's start
    Piece piece;
    Rect box;
    Rect reach;
};

// In a font that lays its digits and colon glyph by glyph, where such a character
// lands, and so its picture with one kind of run's copies, depends only on the
// character and where its cell begins. The places seen are kept per character, so
// that a clock's new second is laid from them with nothing shaped, made or allocated:
// each of its characters stands where one stood in a second before it.
struct CharacterLayout {
    const DigitGlyphs* digits;  // null where the font shapes such a text whole
    CopiesGeometry geometry;
    std::array<std::vector<CharacterPlace>, 11> places;  // by DigitGlyphs' order
};

// The texts drawn from the pictures of their characters: the clock's and the day
// numbers, whose characters change one at a time.
bool ComposedOfCharacters(std::u16string_view text) {
    return std::ranges::all_of(text, [](char16_t c) { return (c >= u'0' && c <= u'9') || c == u':'; });
}

// The box of the pixels with any coverage.
Rect InkOf(cairo_surface_t* mask) {
    const int width = cairo_image_surface_get_width(mask);
    const int height = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    Rect ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!data[static_cast<size_t>(y) * stride + x]) continue;
            ink = Rect{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
        }
    }
    return ink.left == INT_MAX ? Rect{0, 0, 0, 0} : ink;
}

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
        for (auto& [key, sprite] : sprites_) cairo_surface_destroy(sprite.whole.surface);
        for (auto& [key, mask] : glyphs_) cairo_surface_destroy(mask.surface);
        for (auto& [key, picture] : characters_) cairo_surface_destroy(picture.surface);
        for (PangoFont* font : keptFonts_) g_object_unref(font);
    }

    void BeginFrame() {
        ++frame_;
        DropUnused();
    }

    void DrawRun(cairo_surface_t* target, const CanvasFont& font, std::u16string_view text,
                 std::span<const TextDraw> run, Rect clip) {
        const Located located = Locate(font, text, run);
        if (!located.Found() || IsEmpty(Intersection(BoundsOf(located), clip))) return;
        if (located.sprite && located.sprite->whole.surface) {
            const Picture& whole = located.sprite->whole;
            LayOver(target, whole.surface, located.x + whole.left, located.y + whole.top, clip);
        }
        // The characters' pictures do not overlap: each goes on alone.
        for (const Piece& piece : located.Pieces()) {
            if (IsEmpty(Intersection(PieceBounds(located, piece), clip))) continue;
            LayOver(target, piece.picture->surface, located.x + piece.x, located.y + piece.y, clip);
        }
    }

    // The pixels that differ between the runs of two strings with the same copies: the
    // changed characters' boxes where both are composed of the same number of them.
    Rect Change(const CanvasFont& font, std::u16string_view before, std::u16string_view after,
                std::span<const TextDraw> run) {
        const Located was = Locate(font, before, run);
        const Located now = Locate(font, after, run);
        const Rect wasBounds = was.Found() ? BoundsOf(was) : Rect{0, 0, 0, 0};
        const Rect nowBounds = now.Found() ? BoundsOf(now) : Rect{0, 0, 0, 0};
        const std::span<const Piece> wasPieces = was.Pieces();
        const std::span<const Piece> nowPieces = now.Pieces();
        if (wasPieces.empty() || wasPieces.size() != nowPieces.size()) return Union(wasBounds, nowBounds);
        Rect change{0, 0, 0, 0};
        for (size_t i = 0; i < nowPieces.size(); ++i) {
            const Piece& a = wasPieces[i];
            const Piece& b = nowPieces[i];
            if (a == b) continue;
            change = Union(change, Union(PieceBounds(was, a), PieceBounds(now, b)));
        }
        return change;
    }

    // Drops the run's picture, if it is kept, unless the run has come back since it was
    // last dropped: the link captions take turns and come back every few seconds. A
    // text composed on the spot keeps nothing of its own.
    void Forget(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run) {
        if (text.empty() || run.empty()) return;
        const RunKeyView key = KeyOf(font, text, run);
        auto found = sprites_.find(key);
        if (found == sprites_.end() || found->second.recurs) return;
        spriteBytes_ -= SpriteBytes(found->second);
        cairo_surface_destroy(found->second.whole.surface);
        sprites_.erase(found);
        dropped_[nextDropped_] = RunKeyHash{}(key);
        nextDropped_ = (nextDropped_ + 1) % dropped_.size();
    }

    size_t Pieces(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run,
                  std::span<ComposedPiece> out) {
        const Located located = Locate(font, text, run);
        if (located.sprite || located.composedCount != text.size() || out.size() < text.size()) return 0;
        const auto shifted = [&located](const Rect& r) {
            return Rect{located.x + r.left, located.y + r.top, located.x + r.right, located.y + r.bottom};
        };
        for (size_t i = 0; i < located.composedCount; ++i) {
            const Piece& piece = located.composed[i];
            out[i] = ComposedPiece{piece.picture->surface, PieceBounds(located, piece),
                                   shifted(located.composedReach[i])};
        }
        return located.composedCount;
    }

    Rect Bounds(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run) {
        const Located located = Locate(font, text, run);
        if (!located.Found()) return Rect{0, 0, 0, 0};
        return BoundsOf(located);
    }

    // Draws the kept picture of a whole run, or of a character alone, when false: the
    // test that the two give the same pixels compares them.
    void SetComposition(bool compose) {
        composeCharacters_ = compose;
        Clear();
    }

private:
    // The run's picture and the whole pixel of its first copy: a kept run, made or
    // found, or the pieces of a text composed on the spot from its characters' places.
    struct Located {
        const TextSprite* sprite = nullptr;
        std::array<Piece, MostComposed> composed;
        std::array<Rect, MostComposed> composedReach;
        size_t composedCount = 0;
        Rect composedBox{0, 0, 0, 0};
        int x = 0;
        int y = 0;

        bool Found() const { return sprite || composedCount; }
        std::span<const Piece> Pieces() const {
            return sprite ? std::span<const Piece>(sprite->pieces) : std::span(composed).first(composedCount);
        }
        const Rect& Box() const { return sprite ? sprite->box : composedBox; }
    };

    static Rect BoundsOf(const Located& located) {
        const Rect& box = located.Box();
        if (IsEmpty(box)) return box;
        return Rect{located.x + box.left, located.y + box.top, located.x + box.right, located.y + box.bottom};
    }

    // The piece's pixels from the first copy's whole pixel.
    static Rect PieceRect(const Piece& piece) {
        return Rect{piece.x, piece.y, piece.x + cairo_image_surface_get_width(piece.picture->surface),
                    piece.y + cairo_image_surface_get_height(piece.picture->surface)};
    }

    static Rect PieceBounds(const Located& located, const Piece& piece) {
        const Rect r = PieceRect(piece);
        return Rect{located.x + r.left, located.y + r.top, located.x + r.right, located.y + r.bottom};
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
        Located located;
        if (text.empty() || run.empty()) return located;
        const RunKeyView key = KeyOf(font, text, run);
        located.x = placed_[0].pixelX;
        located.y = placed_[0].pixelY;
        if (!Compose(key, located)) located.sprite = &Sprite(key, placed_);
        return located;
    }

    // Lays a text of digits and colons from its characters' places, where the font
    // lays such a text glyph by glyph and its characters' copies lie apart; false
    // leaves it to a kept run. Nothing is made once every character has been seen at
    // its place.
    bool Compose(RunKeyView key, Located& located) {
        if (!composeCharacters_ || key.text.size() > MostComposed || !ComposedOfCharacters(key.text)) return false;
        CharacterLayout& layout = LayoutOf(key.font, key.steps);
        if (!layout.digits) return false;
        std::array<Rect, MostComposed> reach;
        size_t count = 0;
        Rect box{0, 0, 0, 0};
        int cellX = 0;
        for (char16_t c : key.text) {
            const CharacterPlace& place = PlaceOf(layout, key.steps, c, cellX);
            cellX += layout.digits->Of(c).width;
            if (!place.piece.picture) continue;
            reach[count] = place.reach;
            located.composed[count++] = place.piece;
            box = Union(box, place.box);
        }
        if (!count || !Disjoint(std::span(reach).first(count))) return false;
        located.composedReach = reach;
        located.composedCount = count;
        located.composedBox = box;
        return true;
    }

    // The places of the texts of digits and colons drawn in the font with these
    // copies: found by the run's key with no text, made on first use.
    CharacterLayout& LayoutOf(const CanvasFont* font, std::span<const int32_t> steps) {
        auto found = layouts_.find(RunKeyView{font, {}, steps});
        if (found != layouts_.end()) return found->second;
        characterBytes_ += sizeof(CharacterLayout) + steps.size_bytes();
        CharacterLayout layout{DigitGlyphsOf(*font), GeometryOf(placed_), {}};
        return layouts_.emplace(RunKey{font, {}, {steps.begin(), steps.end()}}, std::move(layout)).first->second;
    }

    // The character's place, found or made: its glyph laid as in a text shaped whole,
    // its picture with the copies found or made.
    const CharacterPlace& PlaceOf(CharacterLayout& layout, std::span<const int32_t> steps, char16_t c, int cellX) {
        std::vector<CharacterPlace>& places = layout.places[DigitGlyphs::IndexOf(c)];
        for (const CharacterPlace& place : places)
            if (place.cellX == cellX) return place;
        CharacterPlace place{cellX, Piece{nullptr, 0, 0}, Rect{0, 0, 0, 0}, Rect{0, 0, 0, 0}};
        Laid glyph;
        if (Lay(PlaceDigit(*layout.digits, c, cellX), layout.geometry, glyph)) {
            const Picture& picture = Character(glyph, steps, layout.geometry, placed_);
            place.piece = Piece{&picture, glyph.x + picture.left, glyph.y + picture.top};
            place.box = PieceRect(place.piece);
            place.reach = ReachOf(glyph, layout.geometry.range);
        }
        characterBytes_ += sizeof(CharacterPlace);
        return places.emplace_back(place);
    }

    void Clear() {
        for (auto& [key, sprite] : sprites_) cairo_surface_destroy(sprite.whole.surface);
        sprites_.clear();
        spriteBytes_ = 0;
        DropCharacters();
    }

    // With the runs and the places composed of them, which hold their addresses.
    void DropCharacters() {
        std::erase_if(sprites_, [this](auto& entry) {
            if (entry.second.pieces.empty()) return false;
            spriteBytes_ -= SpriteBytes(entry.second);
            return true;
        });
        for (auto& [key, picture] : characters_) cairo_surface_destroy(picture.surface);
        characters_.clear();
        layouts_.clear();
        characterBytes_ = 0;
    }

    // Only between frames, so that what a frame holds stays valid while it draws.
    void DropUnused() {
        if (characterBytes_ > CharacterCacheBytes) DropCharacters();
        if (glyphBytes_ > GlyphCacheBytes) {
            for (auto& [key, mask] : glyphs_) cairo_surface_destroy(mask.surface);
            glyphs_.clear();
            glyphBytes_ = 0;
        }
        if (spriteBytes_ <= CacheBytes) return;
        std::erase_if(sprites_, [this](auto& entry) {
            if (entry.second.lastFrame + 1 >= frame_) return false;
            spriteBytes_ -= SpriteBytes(entry.second);
            cairo_surface_destroy(entry.second.whole.surface);
            return true;
        });
    }

    // A composed run's own share, its list of pieces, counts too: the clock makes one a second.
    static size_t SpriteBytes(const TextSprite& sprite) {
        return Bytes(sprite.whole.surface) + sprite.pieces.size() * sizeof(Piece);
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
        mask.ink = InkOf(mask.surface);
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
            found = sprites_.emplace(std::move(kept), Render(*key.font, key.text, key.steps, placed)).first;
            found->second.recurs = recurs;
            spriteBytes_ += SpriteBytes(found->second);
        }
        found->second.lastFrame = frame_;
        return found->second;
    }

    // The coverage, its top left at (coverLeft, coverTop), laid once for every copy,
    // each moved by its shift from the top copy; the picture's top left is given from
    // the same place as the coverage's.
    static Picture CopiesOf(cairo_surface_t* coverage, int coverLeft, int coverTop, const CopiesGeometry& geometry,
                            const std::vector<Placed>& placed) {
        const Shifts& range = geometry.range;
        Picture picture;
        picture.left = static_cast<int>(std::floor(coverLeft + range.minX));
        picture.top = static_cast<int>(std::floor(coverTop + range.minY));
        const int right = static_cast<int>(std::ceil(coverLeft + cairo_image_surface_get_width(coverage) + range.maxX));
        const int bottom = static_cast<int>(std::ceil(coverTop + cairo_image_surface_get_height(coverage) + range.maxY));
        picture.surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - picture.left, bottom - picture.top);
        // Each copy is the coverage moved by its whole pixels and its 64ths, resampled.
        for (size_t i = 0; i < placed.size(); ++i) {
            MaskOver(picture.surface, coverage, coverLeft + geometry.shifts[i].first - picture.left,
                     coverTop + geometry.shifts[i].second - picture.top, placed[i].colour);
        }
        return picture;
    }

    // The picture cut to the box of its pixels with any ink: the rest is transparent and
    // lays nothing, but would widen a tick's damage and the pixels put for it.
    static Picture Inked(Picture picture) {
        const int width = cairo_image_surface_get_width(picture.surface);
        const int height = cairo_image_surface_get_height(picture.surface);
        const int stride = cairo_image_surface_get_stride(picture.surface);
        const unsigned char* data = cairo_image_surface_get_data(picture.surface);
        Rect ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                if (!row[x]) continue;
                ink = Rect{std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                           std::max(ink.bottom, y + 1)};
            }
        }
        if (ink.left == INT_MAX || (ink == Rect{0, 0, width, height})) return picture;
        cairo_surface_t* cut = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, ink.right - ink.left, ink.bottom - ink.top);
        const int cutStride = cairo_image_surface_get_stride(cut);
        unsigned char* to = cairo_image_surface_get_data(cut);
        for (int y = ink.top; y < ink.bottom; ++y)
            std::memcpy(to + static_cast<size_t>(y - ink.top) * cutStride,
                        data + static_cast<size_t>(y) * stride + static_cast<size_t>(ink.left) * 4,
                        static_cast<size_t>(ink.right - ink.left) * 4);
        cairo_surface_mark_dirty(cut);
        cairo_surface_destroy(picture.surface);
        return Picture{cut, picture.left + ink.left, picture.top + ink.top};
    }

    // A glyph of the run, its mask's top left at (x, y) from the first copy's whole pixel.
    struct Laid {
        GlyphKey key;
        const GlyphMask* mask;
        int x, y;
    };

    // Each copy's shift from the top copy, and the top copy's origin, of the run placed so.
    static CopiesGeometry GeometryOf(const std::vector<Placed>& placed) {
        CopiesGeometry geometry;
        const Placed& top = placed.back();
        for (const Placed& p : placed) {
            const double x = p.pixelX - top.pixelX + static_cast<double>(p.phaseX - top.phaseX) / PhaseSteps;
            const double y = p.pixelY - top.pixelY + static_cast<double>(p.phaseY - top.phaseY) / PhaseSteps;
            geometry.shifts.emplace_back(x, y);
            const Shifts& r = geometry.range;
            geometry.range = Shifts{std::min(r.minX, x), std::min(r.minY, y), std::max(r.maxX, x), std::max(r.maxY, y)};
        }
        geometry.topX = top.pixelX - placed[0].pixelX + static_cast<double>(top.phaseX) / PhaseSteps;
        geometry.topY = top.pixelY - placed[0].pixelY + static_cast<double>(top.phaseY) / PhaseSteps;
        return geometry;
    }

    // The glyph's mask at the top copy's place, at the sixteenth of a pixel nearest;
    // false for a glyph without ink.
    bool Lay(const PlacedGlyph& glyph, const CopiesGeometry& geometry, Laid& laid) {
        const double x = geometry.topX + glyph.x;
        const double y = geometry.topY + glyph.y;
        double pixelX = std::floor(x);
        double pixelY = std::floor(y);
        int phaseX = static_cast<int>(std::lround((x - pixelX) * GlyphPhaseSteps));
        int phaseY = static_cast<int>(std::lround((y - pixelY) * GlyphPhaseSteps));
        if (phaseX == GlyphPhaseSteps) phaseX = 0, pixelX += 1;
        if (phaseY == GlyphPhaseSteps) phaseY = 0, pixelY += 1;
        const GlyphMask& mask = Glyph(glyph.font, glyph.glyph, phaseX, phaseY);
        if (!mask.surface) return false;
        laid = Laid{GlyphKey{glyph.font, glyph.glyph, phaseX, phaseY}, &mask, static_cast<int>(pixelX) + mask.left,
                    static_cast<int>(pixelY) + mask.top};
        return true;
    }

    // The pixels where the glyph's copies may have ink: a whole move reads one tap, a
    // fractional one also the next pixel on each side.
    static Rect ReachOf(const Laid& glyph, const Shifts& range) {
        const auto whole = [](double v) { return v == std::floor(v); };
        const int margin = whole(range.minX) && whole(range.maxX) && whole(range.minY) && whole(range.maxY) ? 0 : 1;
        const Rect& ink = glyph.mask->ink;
        return Rect{glyph.x + ink.left + static_cast<int>(std::floor(range.minX)) - margin,
                    glyph.y + ink.top + static_cast<int>(std::floor(range.minY)) - margin,
                    glyph.x + ink.right + static_cast<int>(std::ceil(range.maxX)) + margin,
                    glyph.y + ink.bottom + static_cast<int>(std::ceil(range.maxY)) + margin};
    }

    // Whether no pixel lies where two glyphs' copies may both have ink: the frame
    // pixels of the run drawn whole, and of its characters drawn one by one, are then
    // the same, since each pixel takes its coverage from one glyph only.
    static bool Disjoint(std::span<const Rect> reach) {
        // A line's characters come left to right: where each reach begins after all
        // before it end, they are apart without comparing every pair.
        int reached = INT_MIN;
        const bool inOrder = std::ranges::all_of(reach, [&reached](const Rect& r) {
            const bool after = r.left >= reached;
            reached = std::max(reached, r.right);
            return after;
        });
        if (inOrder) return true;
        for (size_t i = 0; i < reach.size(); ++i) {
            for (size_t j = i + 1; j < reach.size(); ++j)
                if (!IsEmpty(Intersection(reach[i], reach[j]))) return false;
        }
        return true;
    }

    // A character's picture with the run's copies, made or found.
    const Picture& Character(const Laid& glyph, std::span<const int32_t> steps, const CopiesGeometry& geometry,
                             const std::vector<Placed>& placed) {
        auto found = characters_.find(CharacterKeyView{glyph.key, steps});
        if (found != characters_.end()) return found->second;
        const Picture picture = Inked(CopiesOf(glyph.mask->surface, 0, 0, geometry, placed));
        characterBytes_ += Bytes(picture.surface);
        return characters_.emplace(CharacterKey{glyph.key, {steps.begin(), steps.end()}}, picture).first->second;
    }

    // The last copy, the one on top, is built from the coverage of its glyphs, each
    // filled as outlines once at its sub-pixel phase and kept (Cairo's own glyph
    // rendering would round every glyph to a whole pixel). The copies under it (the
    // shadow) are that coverage moved by their sub-pixel offsets with bilinear
    // resampling. A text of digits that Compose leaves here (its font shapes it whole)
    // is still laid from the kept pictures of its characters where their copies lie
    // apart.
    TextSprite Render(const CanvasFont& font, std::u16string_view text, std::span<const int32_t> steps,
                      const std::vector<Placed>& placed) {
        TextSprite sprite;
        const std::vector<PlacedGlyph> glyphs = ComposedOfCharacters(text) ? ShapeDigits(font, text) : ShapeText(font, text);
        const CopiesGeometry geometry = GeometryOf(placed);
        std::vector<Laid> laid;
        int coverLeft = INT_MAX, coverTop = INT_MAX, coverRight = INT_MIN, coverBottom = INT_MIN;
        for (const PlacedGlyph& glyph : glyphs) {
            Laid piece;
            if (!Lay(glyph, geometry, piece)) continue;
            coverLeft = std::min(coverLeft, piece.x);
            coverTop = std::min(coverTop, piece.y);
            coverRight = std::max(coverRight, piece.x + cairo_image_surface_get_width(piece.mask->surface));
            coverBottom = std::max(coverBottom, piece.y + cairo_image_surface_get_height(piece.mask->surface));
            laid.push_back(piece);
        }
        if (laid.empty()) return sprite;

        if (composeCharacters_ && ComposedOfCharacters(text)) {
            std::vector<Rect> reach;
            for (const Laid& glyph : laid) reach.push_back(ReachOf(glyph, geometry.range));
            if (Disjoint(reach)) {
                for (const Laid& glyph : laid) {
                    const Picture& picture = Character(glyph, steps, geometry, placed);
                    const Piece piece{&picture, glyph.x + picture.left, glyph.y + picture.top};
                    sprite.pieces.push_back(piece);
                    sprite.box = Union(sprite.box, PieceRect(piece));
                }
                return sprite;
            }
        }

        cairo_surface_t* coverage =
            cairo_image_surface_create(CAIRO_FORMAT_A8, coverRight - coverLeft, coverBottom - coverTop);
        for (const Laid& glyph : laid)
            AddCoverage(coverage, glyph.mask->surface, glyph.x - coverLeft, glyph.y - coverTop);
        cairo_surface_mark_dirty(coverage);
        sprite.whole = CopiesOf(coverage, coverLeft, coverTop, geometry, placed);
        cairo_surface_destroy(coverage);
        sprite.box = Rect{sprite.whole.left, sprite.whole.top,
                          sprite.whole.left + cairo_image_surface_get_width(sprite.whole.surface),
                          sprite.whole.top + cairo_image_surface_get_height(sprite.whole.surface)};
        return sprite;
    }

    std::unordered_map<RunKey, TextSprite, RunKeyHash, RunKeyEqual> sprites_;
    std::vector<Placed> placed_;  // of the run last looked up
    std::vector<int32_t> steps_;
    size_t spriteBytes_ = 0;
    std::unordered_map<GlyphKey, GlyphMask, GlyphKeyHash> glyphs_;
    size_t glyphBytes_ = 0;
    std::unordered_map<CharacterKey, Picture, CharacterKeyHash, CharacterKeyEqual> characters_;
    std::unordered_map<RunKey, CharacterLayout, RunKeyHash, RunKeyEqual> layouts_;  // keys without text
    size_t characterBytes_ = 0;  // of the characters' pictures and places
    bool composeCharacters_ = true;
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

void DrawTextRun(cairo_surface_t* target, const CanvasFont& font, std::u16string_view text,
                 std::span<const TextDraw> run, Rect clip) {
    Runs().DrawRun(target, font, text, run, clip);
}

void ForgetTextRun(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run) {
    Runs().Forget(font, text, run);
}

Rect TextRunBounds(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run) {
    return Runs().Bounds(font, text, run);
}

Rect TextRunChange(const CanvasFont& font, std::u16string_view before, std::u16string_view after,
                   std::span<const TextDraw> run) {
    return Runs().Change(font, before, after, run);
}

size_t ComposedPieces(const CanvasFont& font, std::u16string_view text, std::span<const TextDraw> run,
                      std::span<ComposedPiece> out) {
    return Runs().Pieces(font, text, run, out);
}

void ComposeTextsOfCharacters(bool compose) { Runs().SetComposition(compose); }
