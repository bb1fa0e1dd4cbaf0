#include "tests/legibility/legibility_measure.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <utility>

namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The frame pixel (premultiplied) over an opaque desktop pixel, as 0xRRGGBB.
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

// The colour of a glyph pixel as the text shows it, its anti-aliasing taken out: the
// pixel `seen` is the text at `coverage` (of 255) over `under`, with whatever lies over
// the text (a frost, the highlight) on both.
uint32_t Unmixed(uint32_t seen, uint32_t under, int coverage) {
    uint32_t rgb = 0;
    for (int shift : {16, 8, 0}) {
        const int s = static_cast<int>((seen >> shift) & 0xFF), u = static_cast<int>((under >> shift) & 0xFF);
        const int channel = (255 * (s - u) + coverage * u + coverage / 2) / coverage;
        rgb |= static_cast<uint32_t>(std::clamp(channel, 0, 255)) << shift;
    }
    return rgb;
}

double Median(std::vector<double>& values) {
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// A box blur of the radius along rows (step 1) or columns (step width), in place.
void Blur(std::vector<uint32_t>& rgb, int width, int height, int radius, bool rows) {
    const std::vector<uint32_t> source = rgb;
    const int lines = rows ? height : width, length = rows ? width : height;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < length; ++i) {
            uint32_t sum[3] = {0, 0, 0}, n = 0;
            for (int j = std::max(0, i - radius); j <= std::min(length - 1, i + radius); ++j, ++n) {
                const uint32_t p = source[rows ? line * width + j : j * width + line];
                sum[0] += (p >> 16) & 0xFF, sum[1] += (p >> 8) & 0xFF, sum[2] += p & 0xFF;
            }
            rgb[rows ? line * width + i : i * width + line] = (sum[0] / n) << 16 | (sum[1] / n) << 8 | sum[2] / n;
        }
    }
}

}  // namespace

double RelativeLuminance(uint32_t rgb) {
    return 0.2126 * Linear(((rgb >> 16) & 0xFF) / 255.0) + 0.7152 * Linear(((rgb >> 8) & 0xFF) / 255.0) +
           0.0722 * Linear((rgb & 0xFF) / 255.0);
}

double ContrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

double MarkOf(const TextOp& text) { return StyleOf(text.style).cellHeight < 18 ? 4.5 : 3.0; }

Desktop FlatDesktop(std::string name, uint32_t rgb, int width, int height) {
    return Desktop{std::move(name), width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, rgb)};
}

Desktop BusyDesktop(int width, int height, double scale) {
    const int block = static_cast<int>(std::lround(12 * scale));
    const int columns = width / block + 1, rows = height / block + 1;
    std::mt19937 random(19);
    std::vector<uint32_t> colours(static_cast<size_t>(columns) * rows);
    for (uint32_t& colour : colours) colour = random() & 0xFFFFFF;
    Desktop desktop{"busy", width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) desktop.rgb[y * width + x] = colours[(y / block) * columns + x / block];
    const int radius = static_cast<int>(std::lround(2 * scale));
    Blur(desktop.rgb, width, height, radius, true);
    Blur(desktop.rgb, width, height, radius, false);
    return desktop;
}

std::vector<Desktop> TestDesktops(int width, int height, double scale) {
    return {FlatDesktop("black", 0x000000, width, height), FlatDesktop("white", 0xFFFFFF, width, height),
            FlatDesktop("blue", 0x3A6EA5, width, height), FlatDesktop("grey", 0x808080, width, height),
            BusyDesktop(width, height, scale)};
}

std::vector<TextContrast> MeasureTexts(const DrawList& list, double scale, const FrameDrawer& draw,
                                       const std::vector<Desktop>& desktops,
                                       const std::function<bool(const TextOp&)>& wanted) {
    const FrameImage whole = draw(list);
    const int width = whole.width, height = whole.height;
    // Every pixel that some text or its shadow touches.
    DrawList textsOnly;
    for (const DrawOp& op : list.ops)
        if (std::holds_alternative<TextOp>(op)) textsOnly.ops.push_back(op);
    const FrameImage texts = draw(textsOnly);
    const int around = static_cast<int>(std::lround(3 * scale));
    const int patch = static_cast<int>(std::lround(12 * scale));

    std::vector<TextContrast> results;
    for (const DrawOp& op : list.ops) {
        const auto* text = std::get_if<TextOp>(&op);
        if (!text || !wanted(*text)) continue;
        // Drawn alone without its shadow, the text's alpha is its coverage.
        TextOp alone = *text;
        alone.shadowed = false;
        const FrameImage drawn = draw(DrawList{{alone}});
        std::vector<int> cover(drawn.argb.size());
        int peak = 0;
        for (size_t i = 0; i < cover.size(); ++i) {
            cover[i] = static_cast<int>(drawn.argb[i] >> 24);
            peak = std::max(peak, cover[i]);
        }
        if (peak < 128) continue;  // outside the frame
        Rect box{width, height, 0, 0};
        std::vector<size_t> core;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const size_t i = static_cast<size_t>(y) * width + x;
                if (cover[i] * 5 >= peak * 4) core.push_back(i);
                if (cover[i] >= 16) box = Rect{std::min(box.left, x), std::min(box.top, y),
                                               std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
            }
        }
        // A text that a later panel covers (the tooltip's) is not seen.
        bool covered = false;
        for (const DrawOp* later = &op + 1; later != list.ops.data() + list.ops.size(); ++later) {
            const auto* fill = std::get_if<FillOp>(later);
            if (!fill) continue;
            const Rect area{static_cast<int32_t>(fill->area.left * scale), static_cast<int32_t>(fill->area.top * scale),
                            static_cast<int32_t>(fill->area.right * scale),
                            static_cast<int32_t>(fill->area.bottom * scale)};
            covered = covered || !IsEmpty(Intersection(area, box));
        }
        if (covered) continue;
        // The surround's pixels, by patch: the band around the box cut into pieces
        // along each side, so that a patch is as wide as the band whatever lies there.
        std::map<std::pair<int, int>, std::vector<size_t>> patches;
        for (int y = std::max(0, box.top - around); y < std::min(height, box.bottom + around); ++y) {
            for (int x = std::max(0, box.left - around); x < std::min(width, box.right + around); ++x) {
                const size_t i = static_cast<size_t>(y) * width + x;
                if ((texts.argb[i] >> 24) >= 8) continue;  // a faint edge of a text picture is no ink
                const int side = y < box.top ? 0 : y >= box.bottom ? 1 : x < box.left ? 2 : x >= box.right ? 3 : -1;
                if (side < 0) continue;  // within the box
                const int along = side < 2 ? x - box.left + around : y - box.top;
                patches[{side, along / patch}].push_back(i);
            }
        }
        DrawList without = list;
        without.ops.erase(without.ops.begin() + (&op - list.ops.data()));
        const FrameImage under = draw(without);
        for (const Desktop& desktop : desktops) {
            std::vector<double> seen;
            for (size_t i : core) {
                seen.push_back(RelativeLuminance(
                    Unmixed(Over(whole.argb[i], desktop.rgb[i]), Over(under.argb[i], desktop.rgb[i]), cover[i])));
            }
            const double colour = Median(seen);
            double worst = 21;
            for (const auto& [key, pixels] : patches) {
                if (pixels.size() < 4) continue;  // a corner's few pixels are no patch of their own
                std::vector<double> around;
                for (size_t i : pixels) around.push_back(RelativeLuminance(Over(whole.argb[i], desktop.rgb[i])));
                worst = std::min(worst, ContrastRatio(colour, Median(around)));
            }
            results.push_back(TextContrast{*text, desktop.name, worst});
        }
    }
    return results;
}
