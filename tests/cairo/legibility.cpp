#include "tests/cairo/legibility.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/cairo/cairo_canvas.h"
#include "tests/cairo/frame_pixels.h"
#include "ui/frame.h"

namespace {

// The text's colour is taken where its top copy covers the most: the pixels within a
// few steps of its highest coverage, which small anti-aliased glyphs never bring to
// full. A shadow pixel is one its shadow covers almost whole and the top copy leaves
// bare.
constexpr uint32_t CoreSpread = 8;
constexpr uint32_t ShadowAlpha = 192;
constexpr uint32_t BareAlpha = 16;

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The frame pixel (premultiplied) over an opaque desktop, as 0xRRGGBB.
uint32_t Over(uint32_t pixel, uint32_t desktop) {
    const uint32_t alpha = pixel >> 24;
    uint32_t rgb = 0;
    for (int shift : {16, 8, 0}) {
        const uint32_t top = (pixel >> shift) & 0xFF;
        const uint32_t under = (desktop >> shift) & 0xFF;
        rgb |= std::min<uint32_t>(255, top + (under * (255 - alpha) + 127) / 255) << shift;
    }
    return rgb;
}

CairoCanvas& SharedCanvas() {
    static CairoCanvas canvas;
    return canvas;
}

FramePixels Draw(const DrawList& list) {
    CairoCanvas& canvas = SharedCanvas();
    cairo_surface_t* surface = CreateFrameSurface();
    PaintFrame(canvas, list, surface);
    FramePixels pixels = ReadPixels(surface);
    cairo_surface_destroy(surface);
    return pixels;
}

// The text alone, with its shadow, in another colour.
FramePixels DrawAlone(TextOp text, Argb colour) {
    text.colour = colour;
    return Draw(DrawList{{text}});
}

// Mean luminance of the frame over the desktop at the pixels.
double MeanLuminance(const FramePixels& frame, const std::vector<size_t>& at, uint32_t desktop) {
    double sum = 0;
    for (size_t i : at) sum += RelativeLuminance(Over(frame.argb[i], desktop));
    return sum / static_cast<double>(at.size());
}

}  // namespace

double RelativeLuminance(uint32_t rgb) {
    return 0.2126 * Linear(((rgb >> 16) & 0xFF) / 255.0) + 0.7152 * Linear(((rgb >> 8) & 0xFF) / 255.0) +
           0.0722 * Linear((rgb & 0xFF) / 255.0);
}

double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

int SizeOf(const TextOp& text) { return StyleOf(text.style).cellHeight; }

std::vector<TextContrast> MeasureTexts(const AppContext& context, const std::vector<Desktop>& desktops,
                                       const std::function<bool(const TextOp&)>& wanted) {
    const DrawList list = BuildFrame(context, SharedCanvas());
    const FramePixels whole = Draw(list);
    std::vector<TextContrast> results;
    for (size_t k = 0; k < list.ops.size(); ++k) {
        const auto* text = std::get_if<TextOp>(&list.ops[k]);
        if (!text || !wanted(*text)) continue;
        // Drawn alone in white and in black, the text differs only where its top copy
        // covers, by that coverage: its shadow is the same in both.
        const FramePixels white = DrawAlone(*text, 0xFFFFFFFF);
        const FramePixels black = DrawAlone(*text, 0xFF000000);
        std::vector<uint32_t> cover(white.argb.size());
        uint32_t peak = 0;
        for (size_t i = 0; i < cover.size(); ++i) {
            cover[i] = ((white.argb[i] >> 16) & 0xFF) - ((black.argb[i] >> 16) & 0xFF);
            peak = std::max(peak, cover[i]);
        }
        if (peak < 128) continue;  // outside the frame
        std::vector<size_t> glyphs, fringe;
        for (size_t i = 0; i < cover.size(); ++i) {
            if (cover[i] + CoreSpread >= peak) glyphs.push_back(i);
            else if (cover[i] < BareAlpha && (black.argb[i] >> 24) >= ShadowAlpha) fringe.push_back(i);
        }
        DrawList without = list;
        without.ops.erase(without.ops.begin() + static_cast<std::ptrdiff_t>(k));
        const FramePixels behind = Draw(without);
        for (const Desktop& desktop : desktops) {
            const double seen = MeanLuminance(whole, glyphs, desktop.rgb);
            TextContrast result{*text, desktop.name, ContrastRatio(seen, MeanLuminance(behind, glyphs, desktop.rgb)),
                                1.0};
            if (!fringe.empty()) result.shadow = ContrastRatio(seen, MeanLuminance(whole, fringe, desktop.rgb));
            results.push_back(result);
        }
    }
    return results;
}
