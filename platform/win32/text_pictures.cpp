#include "platform/win32/text_pictures.h"

#include "widget/display_scale.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <cmath>

#include "platform/win32/gdiplus_text.h"

using namespace Gdiplus::DllExports;

namespace {

// Once the kept pictures take more than this many bytes, those not used in the last
// frame are dropped. One frame's texts take about 300 KB.
constexpr size_t CacheBytes = 4 << 20;
// Once the kept characters' pictures take more than this many bytes, they are all
// dropped, with the texts laid from them. A style's characters at one place of the
// copies take a few kilobytes each.
constexpr size_t CharacterCacheBytes = 4 << 20;
// What a text laid from its characters' pictures keeps besides them, roughly.
constexpr size_t ComposedEntryBytes = 128;
// Room around the copies for anti-aliasing, bold and GDI+'s margins, in pixels.
constexpr int32_t Margin = 4;

int32_t WholePixel(float v) { return static_cast<int32_t>(std::floor(v)); }

Rect BoxOf(const Picture& picture, int32_t x, int32_t y) {
    return Rect{x + picture.left, y + picture.top, x + picture.left + picture.width, y + picture.top + picture.height};
}

// Whether two placed pictures have ink on a common pixel.
bool InkMeets(const Picture& a, int32_t ax, int32_t ay, const Picture& b, int32_t bx, int32_t by) {
    const Rect boxA = BoxOf(a, ax, ay), boxB = BoxOf(b, bx, by);
    const Rect both = Intersection(boxA, boxB);
    for (int32_t y = both.top; y < both.bottom; ++y)
        for (int32_t x = both.left; x < both.right; ++x)
            if (a.pixels[static_cast<size_t>((y - boxA.top) * a.width + (x - boxA.left))] != 0 &&
                b.pixels[static_cast<size_t>((y - boxB.top) * b.width + (x - boxB.left))] != 0)
                return true;
    return false;
}

// The texts laid from their characters' pictures: the clock's and the day numbers,
// whose characters change one at a time and are few. (Each character's advance is
// measured once: for every character of the almanac's texts, that costs more than
// their whole pictures in the first frame.)
bool OfDigits(std::u16string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char16_t c) { return (c >= u'0' && c <= u'9') || c == u':'; });
}

// The spaces: they have no ink.
bool Blank(char16_t c) { return c == u' ' || c == u'\u3000'; }

}  // namespace

size_t TextPictures::KeyHash::operator()(const Key& key) const {
    size_t h = std::hash<std::u16string>{}(key.text) ^ std::hash<const void*>{}(key.font);
    for (uint32_t word : key.copies) h = h * 1000003u ^ word;
    return h;
}

void TextPictures::BeginFrame() {
    ++frame_;
    if (characterBytes_ > CharacterCacheBytes) {
        std::erase_if(pictures_, [this](const auto& entry) {
            if (entry.second.pieces.empty()) return false;
            bytes_ -= entry.second.bytes;
            return true;
        });
        characters_.clear();
        characterBytes_ = 0;
    }
    if (bytes_ <= CacheBytes) return;
    std::erase_if(pictures_, [this](const auto& entry) {
        if (entry.second.lastFrame + 1 >= frame_) return false;
        bytes_ -= entry.second.bytes;
        return true;
    });
}

void TextPictures::ComposeCharacters(bool compose) {
    composeCharacters_ = compose;
    pictures_.clear();
    bytes_ = 0;
    characters_.clear();
    characterBytes_ = 0;
}

TextPictures::Key TextPictures::KeyOf(const CanvasFont& font, std::u16string_view text,
                                      std::span<const TextCopy> copies) {
    const int32_t originX = WholePixel(copies[0].x);
    const int32_t originY = WholePixel(copies[0].y);
    Key key{&font, std::u16string(text), {}};
    for (const TextCopy& copy : copies) {
        int32_t pixelX = WholePixel(copy.x);
        int32_t pixelY = WholePixel(copy.y);
        key.copies.insert(key.copies.end(),
                          {copy.colour, static_cast<uint32_t>(pixelX - originX), static_cast<uint32_t>(pixelY - originY),
                           std::bit_cast<uint32_t>(copy.x - static_cast<float>(pixelX)),
                           std::bit_cast<uint32_t>(copy.y - static_cast<float>(pixelY))});
    }
    return key;
}

const TextPictures::Kept& TextPictures::Find(const CanvasFont& font, std::u16string_view text,
                                             std::span<const TextCopy> copies) {
    Key key = KeyOf(font, text, copies);
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
        Kept kept = composeCharacters_ && OfDigits(text) ? Compose(font, text, copies) : Kept{};
        if (kept.pieces.empty()) {
            kept.picture = Render(font, text, copies);
            kept.box = BoxOf(kept.picture, 0, 0);
            kept.bytes = kept.picture.Bytes();
        }
        found = pictures_.emplace(std::move(key), std::move(kept)).first;
        bytes_ += found->second.bytes;
    }
    found->second.lastFrame = frame_;
    return found->second;
}

// Each character is drawn alone where the line puts it: the pen after the sum of the
// advances before it, at the same sub-pixel phase. Characters not seen before are cut
// from the text's whole picture, which costs what drawing the text whole costs.
TextPictures::Kept TextPictures::Compose(const CanvasFont& font, std::u16string_view text,
                                         std::span<const TextCopy> copies) {
    Kept kept;
    const int32_t originX = WholePixel(copies[0].x);
    const int32_t originY = WholePixel(copies[0].y);
    std::vector<TextCopy> moved(copies.begin(), copies.end());
    std::vector<float> pens;
    float pen = 0;
    bool allKept = true;
    for (char16_t character : text) {
        pens.push_back(pen);
        for (size_t i = 0; i < copies.size(); ++i) moved[i].x = copies[i].x + pen;
        pen += MetricsOf(font, character).advance;
        if (!Blank(character) && !characters_.contains(KeyOf(font, std::u16string_view(&character, 1), moved)))
            allKept = false;
    }
    if (!allKept) {
        // The new characters, each once, drawn as one line two ideographic spaces
        // apart: five strings drawn for all of them, and each is where a text's pen
        // puts it once the line's phase is the text's.
        std::u16string line;
        std::vector<float> linePens;
        float linePen = 0;
        for (char16_t character : text) {
            if (Blank(character) || line.find(character) != std::u16string::npos) continue;
            if (!line.empty()) {
                line += u"\u3000\u3000";
                linePen += 2 * MetricsOf(font, u'\u3000').advance;
                linePens.insert(linePens.end(), {0, 0});
            }
            line += character;
            linePens.push_back(linePen);
            linePen += MetricsOf(font, character).advance;
        }
        CutCharacters(font, line, copies, linePens);
    }
    for (size_t c = 0; c < text.size(); ++c) {
        if (Blank(text[c])) continue;
        for (size_t i = 0; i < copies.size(); ++i) moved[i].x = copies[i].x + pens[c];
        const Picture& picture = Character(font, text[c], moved);
        if (picture.pixels.empty()) continue;
        const Piece piece{&picture, WholePixel(moved[0].x) - originX, WholePixel(moved[0].y) - originY};
        for (const Piece& other : kept.pieces) {
            if (InkMeets(*other.picture, other.x, other.y, picture, piece.x, piece.y)) return Kept{};
        }
        kept.pieces.push_back(piece);
        kept.box = Union(kept.box, BoxOf(picture, piece.x, piece.y));
    }
    kept.bytes = ComposedEntryBytes + kept.pieces.size() * sizeof(Piece) + text.size() * sizeof(char16_t);
    return kept;
}

bool TextPictures::CutCharacters(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies,
                                 const std::vector<float>& pens) {
    const Picture whole = Render(font, text, copies);
    if (whole.pixels.empty()) return false;
    // The runs of columns with ink, in the whole picture.
    std::vector<std::pair<int32_t, int32_t>> runs;
    for (int32_t x = 0; x < whole.width; ++x) {
        bool inked = false;
        for (int32_t y = 0; y < whole.height && !inked; ++y) inked = whole.pixels[static_cast<size_t>(y * whole.width + x)] != 0;
        if (!inked) continue;
        if (!runs.empty() && runs.back().second == x) ++runs.back().second;
        else runs.emplace_back(x, x + 1);
    }
    std::vector<size_t> inkedCharacters;
    for (size_t c = 0; c < text.size(); ++c)
        if (!Blank(text[c])) inkedCharacters.push_back(c);
    if (runs.size() != inkedCharacters.size()) return false;
    const int32_t originX = WholePixel(copies[0].x);
    // Each run's middle lies in its character's cell, give or take the shadow's reach.
    constexpr float Reach = 4;
    for (size_t k = 0; k < runs.size(); ++k) {
        const size_t c = inkedCharacters[k];
        const float cellLeft = copies[0].x - static_cast<float>(originX) + MetricsOf(font, text[c]).margin + pens[c];
        const float cellRight = cellLeft + MetricsOf(font, text[c]).advance;
        const float middle = static_cast<float>(whole.left) + static_cast<float>(runs[k].first + runs[k].second) / 2;
        if (middle < cellLeft - Reach || middle > cellRight + Reach) return false;
    }
    std::vector<TextCopy> moved(copies.begin(), copies.end());
    for (size_t k = 0; k < runs.size(); ++k) {
        const size_t c = inkedCharacters[k];
        for (size_t i = 0; i < copies.size(); ++i) moved[i].x = copies[i].x + pens[c];
        Key key = KeyOf(font, std::u16string_view(&text[c], 1), moved);
        if (characters_.contains(key)) continue;
        const auto [from, to] = runs[k];
        int32_t top = whole.height, bottom = 0;
        for (int32_t y = 0; y < whole.height; ++y)
            for (int32_t x = from; x < to; ++x)
                if (whole.pixels[static_cast<size_t>(y * whole.width + x)] != 0) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y + 1);
                }
        // Placed at the character's first copy's whole pixel.
        Picture picture;
        picture.left = whole.left + from - (WholePixel(moved[0].x) - originX);
        picture.top = whole.top + top;
        picture.width = to - from;
        picture.height = bottom - top;
        picture.pixels.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
        for (int32_t y = 0; y < picture.height; ++y)
            std::copy_n(&whole.pixels[static_cast<size_t>((top + y) * whole.width + from)], picture.width,
                        &picture.pixels[static_cast<size_t>(y * picture.width)]);
        characterBytes_ += picture.Bytes() + ComposedEntryBytes;
        characters_.emplace(std::move(key), std::move(picture));
    }
    return true;
}

const Picture& TextPictures::Character(const CanvasFont& font, char16_t character, std::span<const TextCopy> copies) {
    Key key = KeyOf(font, std::u16string_view(&character, 1), copies);
    auto found = characters_.find(key);
    if (found != characters_.end()) return found->second;
    Picture picture = Render(font, key.text, copies);
    characterBytes_ += picture.Bytes() + ComposedEntryBytes;
    return characters_.emplace(std::move(key), std::move(picture)).first->second;
}

// From the places GDI+ measures for the character twice on a line: lines of the
// styles' texts advance by the sum of their characters' steps.
const TextPictures::Metrics& TextPictures::MetricsOf(const CanvasFont& font, char16_t character) {
    Key key{&font, std::u16string(1, character), {}};
    if (auto found = metrics_.find(key); found != metrics_.end()) return found->second;
    if (!measuring_) measuring_ = std::make_unique<ScratchSurface>(1, 1);
    Metrics metrics;
    Gdiplus::GpStringFormat* format = nullptr;
    Gdiplus::GpGraphics* graphics = measuring_->Begin(1, 1);
    if (graphics && GdipCreateStringFormat(0, LANG_NEUTRAL, &format) == Gdiplus::Ok) {
        GdipSetTextRenderingHint(graphics, Gdiplus::TextRenderingHintAntiAlias);
        const Gdiplus::CharacterRange ranges[] = {{0, 1}, {1, 1}};
        GdipSetStringFormatMeasurableCharacterRanges(format, 2, ranges);
        Gdiplus::GpRegion* regions[2] = {};
        GdipCreateRegion(&regions[0]);
        GdipCreateRegion(&regions[1]);
        const WCHAR pair[] = {static_cast<WCHAR>(character), static_cast<WCHAR>(character)};
        // A box large enough for the line: one of no size measures nothing.
        const Gdiplus::RectF layout(0.0f, 0.0f, 4096.0f, 4096.0f);
        Gdiplus::RectF first, second;
        if (GdipMeasureCharacterRanges(graphics, pair, 2, font.font, layout, format, 2, regions) == Gdiplus::Ok &&
            GdipGetRegionBounds(regions[0], graphics, &first) == Gdiplus::Ok &&
            GdipGetRegionBounds(regions[1], graphics, &second) == Gdiplus::Ok)
            metrics = Metrics{second.X - first.X, first.X};
        GdipDeleteRegion(regions[0]);
        GdipDeleteRegion(regions[1]);
        GdipDeleteStringFormat(format);
    }
    return metrics_.emplace(std::move(key), metrics).first->second;
}

void TextPictures::Draw(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies,
                        PixelTarget target, Rect clip) {
    if (text.empty() || copies.empty()) return;
    const int32_t x = WholePixel(copies[0].x), y = WholePixel(copies[0].y);
    const Kept& kept = Find(font, text, copies);
    if (IsEmpty(Intersection(Rect{x + kept.box.left, y + kept.box.top, x + kept.box.right, y + kept.box.bottom}, clip)))
        return;
    if (kept.pieces.empty()) Composite(kept.picture, x, y, target, clip);
    // The characters' pictures do not overlap: each goes on alone.
    for (const Piece& piece : kept.pieces) Composite(*piece.picture, x + piece.x, y + piece.y, target, clip);
}

Rect TextPictures::Bounds(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies) {
    if (text.empty() || copies.empty()) return Rect{0, 0, 0, 0};
    const Kept& kept = Find(font, text, copies);
    if (IsEmpty(kept.box)) return Rect{0, 0, 0, 0};
    const int32_t x = WholePixel(copies[0].x), y = WholePixel(copies[0].y);
    return Rect{x + kept.box.left, y + kept.box.top, x + kept.box.right, y + kept.box.bottom};
}

Rect TextPictures::Change(const CanvasFont& font, std::u16string_view before, std::u16string_view after,
                          std::span<const TextCopy> copies) {
    if (before.empty() || after.empty() || copies.empty()) return Union(Bounds(font, before, copies), Bounds(font, after, copies));
    const Kept& was = Find(font, before, copies);
    const Kept& now = Find(font, after, copies);
    if (was.pieces.empty() || was.pieces.size() != now.pieces.size())
        return Union(Bounds(font, before, copies), Bounds(font, after, copies));
    const int32_t x = WholePixel(copies[0].x), y = WholePixel(copies[0].y);
    Rect change{0, 0, 0, 0};
    for (size_t i = 0; i < now.pieces.size(); ++i) {
        const Piece& a = was.pieces[i];
        const Piece& b = now.pieces[i];
        if (a == b) continue;
        change = Union(change, Union(BoxOf(*a.picture, x + a.x, y + a.y), BoxOf(*b.picture, x + b.x, y + b.y)));
    }
    return change;
}

bool TextPictures::Composed(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies) {
    return !text.empty() && !copies.empty() && !Find(font, text, copies).pieces.empty();
}

// The copies are drawn in order onto a transparent surface, which then goes onto the
// frame in one step; compositing "over" is associative, so this gives the picture of
// drawing the copies one by one, up to the rounding of the premultiplied channels.
Picture TextPictures::Render(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies) {
    const int32_t originX = WholePixel(copies[0].x);
    const int32_t originY = WholePixel(copies[0].y);
    int32_t minX = 0, minY = 0, maxX = 0, maxY = 0;  // the copies' whole-pixel offsets from the first
    for (const TextCopy& copy : copies) {
        minX = std::min(minX, WholePixel(copy.x) - originX);
        minY = std::min(minY, WholePixel(copy.y) - originY);
        maxX = std::max(maxX, WholePixel(copy.x) - originX);
        maxY = std::max(maxY, WholePixel(copy.y) - originY);
    }
    // Every character fits in a cell height square, GDI+'s margins in one more cell;
    // a line is no taller than two cells. Longer than two frames at the largest scale
    // would never be seen.
    const int32_t cell = std::max<int32_t>(font.cellHeight, 1);
    const int32_t width = std::min<int32_t>(static_cast<int32_t>(text.size() + 1) * cell,
                                            2 * DeviceFrameWidth(MaxScale)) +
                          maxX - minX + 2 * Margin;
    const int32_t height = 2 * cell + maxY - minY + 2 * Margin;
    ScratchSurface& scratch = ScratchOfSize(scratch_, width, height);
    Gdiplus::GpGraphics* graphics = scratch.Begin(width, height);
    if (!graphics) return Picture{};
    GdipSetTextRenderingHint(graphics, Gdiplus::TextRenderingHintAntiAlias);
    // Scratch pixel (0, 0) lies at (left, top) from the first copy's whole pixel.
    const int32_t left = minX - Margin;
    const int32_t top = minY - Margin;
    for (const TextCopy& copy : copies) {
        int32_t pixelX = WholePixel(copy.x);
        int32_t pixelY = WholePixel(copy.y);
        float x = static_cast<float>(pixelX - originX - left) + (copy.x - static_cast<float>(pixelX));
        float y = static_cast<float>(pixelY - originY - top) + (copy.y - static_cast<float>(pixelY));
        DrawTextAt(graphics, font, text, copy.colour, x, y);
    }
    return scratch.Take(left, top);
}
