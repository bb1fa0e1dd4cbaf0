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

FramePixels Draw(AppContext& context, TextFilter::Pass pass, size_t chosen, std::vector<FrameText>* texts = nullptr) {
    cairo_surface_t* surface = CreateFrameSurface();
    {
        CairoCanvas canvas(surface);
        TextFilter filter(canvas, pass, chosen);
        RenderFrame(context, filter);
        if (texts) *texts = filter.Texts();
    }
    FramePixels pixels = ReadPixels(surface);
    cairo_surface_destroy(surface);
    return pixels;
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

std::vector<TextContrast> MeasureTexts(AppContext& context, const std::vector<Desktop>& desktops,
                                       const std::function<bool(const FrameText&)>& wanted) {
    std::vector<FrameText> texts;
    const FramePixels whole = Draw(context, TextFilter::Pass::everything, 0, &texts);
    std::vector<TextContrast> results;
    for (size_t k = 0; k < texts.size(); ++k) {
        if (!wanted(texts[k])) continue;
        const FramePixels alone = Draw(context, TextFilter::Pass::textAlone, k);
        const FramePixels shadow = Draw(context, TextFilter::Pass::shadowAlone, k);
        uint32_t peak = 0;
        for (uint32_t pixel : alone.argb) peak = std::max(peak, pixel >> 24);
        if (peak < 128) continue;  // outside the frame
        std::vector<size_t> glyphs, fringe;
        for (size_t i = 0; i < alone.argb.size(); ++i) {
            const uint32_t textAlpha = alone.argb[i] >> 24;
            if (textAlpha + CoreSpread >= peak) glyphs.push_back(i);
            else if (textAlpha < BareAlpha && (shadow.argb[i] >> 24) >= ShadowAlpha) fringe.push_back(i);
        }
        const FramePixels without = Draw(context, TextFilter::Pass::allButText, k);
        for (const Desktop& desktop : desktops) {
            const double seen = MeanLuminance(whole, glyphs, desktop.rgb);
            TextContrast result{texts[k], desktop.name, ContrastRatio(seen, MeanLuminance(without, glyphs, desktop.rgb)),
                                1.0};
            if (!fringe.empty()) result.shadow = ContrastRatio(seen, MeanLuminance(whole, fringe, desktop.rgb));
            results.push_back(result);
        }
    }
    return results;
}
