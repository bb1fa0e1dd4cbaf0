// A frame as a list of draw operations in painting order: skin images, shadowed
// texts and filled panels. The widget builds it from its state; each backend replays it onto its
// surface, and the tests read it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "widget/geometry.h"
#include "widget/skin_image_id.h"
#include "widget/text_style.h"

class Canvas;

// The part src of a skin image, scaled onto dst. A turned image is drawn in a space
// turned a quarter clockwise about pivot: dst's point (x, y) lands on the frame at
// (pivot.x - y, pivot.y + x).
struct ImageOp {
    SkinImageId image;
    ImageRect src;
    ImageRect dst;
    bool turned = false;
    Point pivot{0, 0};
    bool operator==(const ImageOp&) const = default;
};

// A text on one line, never wrapped, its layout box's top left at (x, y), in an opaque
// colour, over its shadow where it has one: four copies in ShadowColour at
// ShadowOffsets right and down from the anchor, drawn first. Texts on the opaque dark
// glass have none, since a shadow lighter than that glass would only blur their
// strokes. Drawing the shadow is the backend's part, so that it can keep the whole
// picture of a text.
struct TextOp {
    TextStyle style;
    std::u16string text;
    Argb colour;  // 0xFFRRGGBB
    float x;
    float y;
    bool shadowed = true;
    bool operator==(const TextOp&) const = default;
};

inline constexpr Argb ShadowColour = 0xFF505050;
inline constexpr double ShadowOffsets[] = {0.6, 0.8, 1.0, 1.2};

// The area filled with the colour (0xAARRGGBB, over what lies under it), its corners
// rounded with the radius in pixels: the day tooltip's panel.
struct FillOp {
    Rect area;
    int32_t radius;
    Argb colour;
    bool operator==(const FillOp&) const = default;
};

using DrawOp = std::variant<ImageOp, TextOp, FillOp>;

// A run of ops copied unchanged from ops the frame builder keeps between frames: two
// lists whose runs have the same source and place hold the same ops there.
struct KeptRun {
    size_t first = 0;
    size_t count = 0;
    uint64_t source = 0;  // 0: no run
    bool operator==(const KeptRun&) const = default;
};

inline constexpr size_t MostKeptRuns = 4;
inline constexpr size_t NoClock = SIZE_MAX;

struct DrawList {
    DrawList() = default;
    explicit DrawList(std::vector<DrawOp> list) : ops(std::move(list)) {}

    std::vector<DrawOp> ops;
    std::array<KeptRun, MostKeptRuns> kept{};  // in the order of their ops, the unused ones last
    size_t clock = NoClock;  // the index of the clock's text op, which a tick may replace alone
};

// Draws the ops at the indices (ascending) in order.
void ReplayOps(const DrawList& frame, std::span<const uint32_t> indices, Canvas& canvas);

// Appends ops kept from an earlier frame, named by their source, as the list's next run.
void AppendKept(DrawList& frame, const std::vector<DrawOp>& ops, uint64_t source);

// The op indices [first, end) of two lists of one size that may differ: all but the
// runs both hold at the same place, which hold the same ops in both.
struct OpSpan {
    size_t first, end;
};
using OpSpans = std::array<OpSpan, MostKeptRuns + 1>;
OpSpans SpansToCompare(const DrawList& shown, const DrawList& next);

// The frame pixels an image op may touch (its destination, turned where it is).
Rect ImageBounds(const ImageOp& op);
