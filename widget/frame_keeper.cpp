#include "widget/frame_keeper.h"

#include <cassert>
#include <cmath>
#include <utility>

#include "widget/canvas.h"
#include "widget/frame.h"
#include "widget/frame_damage.h"
#include "widget/panels.h"

Rect FrameKeeper::DamageOf(const DrawList& next, Canvas& canvas) const {
    return kept_ ? FrameDamage(shown_, next, canvas) : WholeFrame;
}

std::vector<Rect> FrameKeeper::DamagePartsOf(const DrawList& next, Canvas& canvas) const {
    if (!kept_) return {WholeFrame};
    return FrameDamageParts(shown_, next, canvas);
}

void FrameKeeper::Keep(DrawList next, Canvas& canvas) {
    if (kept_ && shown_.ops.size() == next.ops.size()) {
        // A text replaced in place, as the clock's is every second, does not come back soon.
        for (const OpSpan& span : SpansToCompare(shown_, next)) {
            for (size_t i = span.first; i < span.end; ++i) {
                const auto* before = std::get_if<TextOp>(&shown_.ops[i]);
                const auto* after = std::get_if<TextOp>(&next.ops[i]);
                if (before && after && *before != *after) canvas.Forget(*before);
            }
        }
    }
    shown_ = std::move(next);
    kept_ = true;
    stackFound_ = false;
}

namespace {

// The rows a text's ink and shadow lie in, whatever its characters: well within a cell
// above and two below its anchor, as the canvases draw them.
struct Rows {
    int32_t top, bottom;
};

Rows TextRows(const TextOp& op) {
    const int32_t cell = StyleOf(op.style).cellHeight;
    return Rows{static_cast<int32_t>(std::floor(op.y)) - cell, static_cast<int32_t>(std::ceil(op.y)) + 2 * cell};
}

Rows RowsOf(const DrawOp& op) {
    if (const auto* text = std::get_if<TextOp>(&op)) return TextRows(*text);
    const Rect r = std::holds_alternative<ImageOp>(op) ? ImageBounds(std::get<ImageOp>(op)) : std::get<FillOp>(op).area;
    return Rows{r.top, r.bottom};
}

}  // namespace

std::span<const uint32_t> FrameKeeper::ClockStack() {
    if (stackFound_) return clockStack_;
    clockStack_.clear();
    if (shown_.clock < shown_.ops.size()) {
        const Rows reach = TextRows(std::get<TextOp>(shown_.ops[shown_.clock]));
        for (size_t i = 0; i < shown_.ops.size(); ++i) {
            const Rows rows = RowsOf(shown_.ops[i]);
            if (rows.top < reach.bottom && reach.top < rows.bottom) clockStack_.push_back(static_cast<uint32_t>(i));
        }
    }
    stackFound_ = true;
    return clockStack_;
}

const TextOp* FrameKeeper::ShownClock() const {
    if (!kept_ || shown_.clock >= shown_.ops.size()) return nullptr;
    return std::get_if<TextOp>(&shown_.ops[shown_.clock]);
}

void FrameKeeper::PutClockText(const AppContext& context) {
    auto& shown = std::get<TextOp>(shown_.ops[shown_.clock]);
    const std::array<char16_t, 8> now = ClockCharacters(context);
    shown.text.assign(now.begin(), now.end());
}

std::optional<Rect> FrameKeeper::TickClock(const AppContext& context, Canvas& canvas) {
    const TextOp* shown = ShownClock();
    if (!shown) return std::nullopt;
    TextOp before = *shown;
    PutClockText(context);
    // A tick asked for alone changed nothing else: the frame kept is the frame of the state.
    assert(shown_.ops == BuildFrame(context, canvas).ops);
    if (before == *shown) return NoDamage;
    const Rect damage = canvas.TextChange(before, *shown);
    canvas.Forget(before);
    return damage;
}
