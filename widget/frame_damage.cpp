#include "widget/frame_damage.h"

#include "widget/canvas.h"

namespace {

// The frame pixels where the op drawn in place of the one before it may differ; both
// are of one kind.
Rect ChangeOf(const DrawOp& before, const DrawOp& after, Canvas& canvas) {
    if (const auto* text = std::get_if<TextOp>(&before)) return canvas.TextChange(*text, std::get<TextOp>(after));
    if (const auto* image = std::get_if<ImageOp>(&before)) return Union(ImageBounds(*image), ImageBounds(std::get<ImageOp>(after)));
    return Union(std::get<FillOp>(before).area, std::get<FillOp>(after).area);
}

}  // namespace

Rect FrameDamage(const DrawList& shown, const DrawList& next, Canvas& canvas) {
    if (shown.ops.size() != next.ops.size()) return WholeFrame;
    Rect damage = NoDamage;
    for (size_t i = 0; i < next.ops.size(); ++i) {
        const DrawOp& before = shown.ops[i];
        const DrawOp& after = next.ops[i];
        if (before.index() != after.index()) return WholeFrame;
        if (before == after) continue;
        damage = Union(damage, ChangeOf(before, after, canvas));
    }
    return Intersection(damage, WholeFrame);
}
