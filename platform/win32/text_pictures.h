// Text on GDI+: a string and its shadow copies rendered once into a premultiplied
// picture and kept across frames, so that a frame whose texts do not change costs
// only compositing. Each GdipDrawString is expensive; a frame holds about a hundred
// texts of five copies each.
#pragma once
#include <cstdint>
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
    // Placed at the first copy's whole pixel.
    struct Kept {
        Picture picture;
        uint64_t lastFrame = 0;
    };

    // The kept picture of the copies, rendered if it is new.
    const Picture& Find(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies);
    static Picture Render(const CanvasFont& font, std::u16string_view text, std::span<const TextCopy> copies);

    std::unordered_map<Key, Kept, KeyHash> pictures_;
    size_t bytes_ = 0;
    uint64_t frame_ = 0;
};
