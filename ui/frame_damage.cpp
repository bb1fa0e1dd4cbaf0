#include "ui/frame_damage.h"

#include "ui/canvas.h"

namespace {

Rect BoundsOf(const DrawOp& op, Canvas& canvas) {
    if (const auto* image = std::get_if<ImageOp>(&op)) return ImageBounds(*image);
    return canvas.TextBounds(std::get<TextOp>(op));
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
        damage = Union(damage, Union(BoundsOf(before, canvas), BoundsOf(after, canvas)));
    }
    return Intersection(damage, WholeFrame);
}
