/*
 * Finds the pixels to redraw by comparing two draw lists index by index. FrameDamageParts turns
 * each changed pair of ops into a rectangle and merges it through AddPart. FrameDamage joins those
 * parts into one box.
 */
#include "widget/frame_damage.h"

#include "widget/canvas.h"

namespace {

// The frame pixels where the op drawn in place of the one before it may differ; both
// are of one kind.
Rect ChangeOf(const DrawOp& before, const DrawOp& after, Canvas& canvas) {
    if (const auto* text = std::get_if<TextOp>(&before)) return canvas.TextChange(*text, std::get<TextOp>(after));
    // The old place counts too, since what lay under the op shows again there.
    if (const auto* image = std::get_if<ImageOp>(&before)) return Union(ImageBounds(*image), ImageBounds(std::get<ImageOp>(after)));
    return Union(std::get<FillOp>(before).area, std::get<FillOp>(after).area);
}

}  // namespace

void AddPart(std::vector<Rect>& parts, Rect change) {
    for (size_t i = 0; i < parts.size();) {
        if (IsEmpty(Intersection(parts[i], change))) {
            ++i;
            continue;
        }
        change = Union(change, parts[i]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
        // The grown box may now meet a part already passed. With parts {0, 0, 10, 10} and {5, 20,
        // 30, 30}, the change {20, 5, 25, 25} misses the first, grows to {5, 5, 30, 30} on the
        // second, and then takes in the first.
        i = 0;
    }
    parts.push_back(change);
}

Rect FrameDamage(const DrawList& shown, const DrawList& next, Canvas& canvas) {
    Rect damage = NoDamage;
    for (const Rect& part : FrameDamageParts(shown, next, canvas)) damage = Union(damage, part);
    return damage;
}

std::vector<Rect> FrameDamageParts(const DrawList& shown, const DrawList& next, Canvas& canvas) {
    if (shown.ops.size() != next.ops.size()) return {WholeFrame};
    std::vector<Rect> parts;
    for (const OpSpan& span : SpansToCompare(shown, next)) {
        for (size_t i = span.first; i < span.end; ++i) {
            const DrawOp& before = shown.ops[i];
            const DrawOp& after = next.ops[i];
            // Checked before ChangeOf, whose std::get on the second op throws when the kinds
            // differ.
            if (before.index() != after.index()) return {WholeFrame};
            if (before == after) continue;
            const Rect change = Intersection(ChangeOf(before, after, canvas), WholeFrame);
            if (!IsEmpty(change)) AddPart(parts, change);
        }
    }
    return parts;
}
