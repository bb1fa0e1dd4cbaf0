// Text on GDI+: a string and its shadow copies rendered once into a premultiplied
// picture and kept across frames, so that a frame whose texts do not change costs
// only compositing. Each GdipDrawString is expensive; a frame holds about a hundred
// texts of five copies each. A text of digits and colons (the clock, the day numbers)
// whose characters' ink, with every copy, lies apart is laid instead from kept
// pictures of its characters at their advances, which gives the same pixels: a
// clock's new second draws no string, and a tick puts only the changed digits' boxes.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/win32/picture.h"
#include "widget/geometry.h"

struct CanvasFont;

// One copy of a string: its colour (opaque 0xAARRGGBB) and the top left of its layout
// box in frame pixels.
struct TextCopy {
    Argb colour;
    float x;
    float y;
};

class TextPictures {
public:
    TextPictures() = default;
    TextPictures(const TextPictures&) = delete;
    TextPictures& operator=(const TextPictures&) = delete;

    // Starts a new frame: pictures left unused in the last frame may now be dropped.
    void BeginFrame();

    // Composites the copies of the string, drawn in order (each on one line, as
    // GdipDrawString draws it at a point), onto the target within clip. The picture
    // of those copies is rendered on first use and kept.
    void Draw(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies,
              PixelTarget target, Rect clip);
    // The frame pixels that drawing the copies touches; empty for a text without ink.
    Rect Bounds(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies);
    // The frame pixels that differ between two texts drawn with the same copies: for a
    // clock's two seconds, only the boxes of the characters that changed.
    Rect Change(const CanvasFont& font, std::u16string_view before, std::u16string_view after,
                std::span<const TextCopy> copies);

    // False draws every text from its whole picture (for comparing both ways); the kept
    // pictures are dropped.
    void ComposeCharacters(bool compose);
    // Whether the text drawn with these copies is laid from its characters' pictures.
    bool Composed(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies);

    size_t Bytes() const { return bytes_; }

private:
    // The copies, each by its colour, its whole-pixel offset from the first copy and the
    // exact bits of its sub-pixel phase, so that equal keys give equal pictures.
    struct Key {
        const CanvasFont* font;
        std::u16string text;
        std::vector<uint32_t> copies;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    // A character's picture, placed at (x, y) from the text's first copy's whole pixel.
    struct Piece {
        const Picture* picture;
        int32_t x;
        int32_t y;
        bool operator==(const Piece&) const = default;
    };
    // Placed at the first copy's whole pixel: the text's whole picture, or the pictures
    // of its characters with ink.
    struct Kept {
        Picture picture;
        std::vector<Piece> pieces;
        Rect box{0, 0, 0, 0};  // the pixels it covers, from the first copy's whole pixel
        size_t bytes = 0;
        uint64_t lastFrame = 0;
    };

    static Key KeyOf(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies);
    // The kept text of the copies, rendered or composed if it is new.
    const Kept& Find(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies);
    Picture Render(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies);
    // How GDI+ lays a character on a line: the pen's step after it, and where the line's
    // first glyph starts right of the layout point.
    struct Metrics {
        float advance = 0;
        float margin = 0;
    };

    // The text laid from its characters' pictures; no pieces where their ink meets.
    Kept Compose(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies);
    // Keeps the pictures of the characters drawn as one line, spaced apart, with the
    // copies: each run of ink between empty columns is one character's, in its cell.
    // False where they cannot be told apart (a glyph of parts), and nothing is kept.
    bool CutCharacters(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies,
                       const std::vector<float>& pens);
    // A character's picture with the copies, rendered on first use and kept.
    const Picture& Character(const CanvasFont& font, char16_t character, std::span<const TextCopy> copies);
    const Metrics& MetricsOf(const CanvasFont& font, char16_t character);

    std::unordered_map<Key, Kept, KeyHash> pictures_;
    size_t bytes_ = 0;
    std::unordered_map<Key, Picture, KeyHash> characters_;
    size_t characterBytes_ = 0;
    std::unordered_map<Key, Metrics, KeyHash> metrics_;  // by font and character
    std::unique_ptr<ScratchSurface> scratch_;    // what the pictures are rendered on, kept
    std::unique_ptr<ScratchSurface> measuring_;  // the graphics that advances are measured on
    bool composeCharacters_ = true;
    uint64_t frame_ = 0;
};
