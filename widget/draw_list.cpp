/*
 * Replays draw lists onto a canvas and tracks the runs of ops that two frames can share.
 * AppendKept records a run as it copies the ops in. SpansToCompare reads those records from both
 * lists and returns the stretches left to compare.
 */
#include "widget/draw_list.h"

#include <cassert>

#include "widget/canvas.h"

Rect ImageBounds(const ImageOp& op) {
    const ImageRect& d = op.dst;
    if (!op.turned) return Rect{d.x, d.y, d.x + d.width, d.y + d.height};
    // (x, y) lands on (pivot.x - y, pivot.y + x).
    return Rect{op.pivot.x - (d.y + d.height), op.pivot.y + d.x, op.pivot.x - d.y, op.pivot.y + d.x + d.width};
}

namespace {

void Replay(const DrawOp& op, Canvas& canvas) {
    if (const auto* image = std::get_if<ImageOp>(&op)) canvas.DrawImage(*image);
    else if (const auto* text = std::get_if<TextOp>(&op)) canvas.DrawText(*text);
    else canvas.Fill(std::get<FillOp>(op));
}

}  // namespace

void ReplayFrame(const DrawList& frame, Canvas& canvas) {
    for (const DrawOp& op : frame.ops) Replay(op, canvas);
}

void ReplayOps(const DrawList& frame, std::span<const uint32_t> indices, Canvas& canvas) {
    for (const uint32_t i : indices) Replay(frame.ops[i], canvas);
}

void AppendKept(DrawList& frame, const std::vector<DrawOp>& ops, uint64_t source) {
    KeptRun* run = frame.kept.begin();
    while (run != frame.kept.end() && run->source != 0) ++run;
    assert(run != frame.kept.end());
    *run = KeptRun{frame.ops.size(), ops.size(), source};
    // Comes after the run is recorded, whose first index is the size before this insert.
    frame.ops.insert(frame.ops.end(), ops.begin(), ops.end());
}

OpSpans SpansToCompare(const DrawList& shown, const DrawList& next) {
    const size_t size = next.ops.size();
    OpSpans spans;
    spans.fill(OpSpan{size, size});
    size_t from = 0;
    size_t span = 0;
    for (size_t i = 0; i < MostKeptRuns; ++i) {
        const KeptRun& run = next.kept[i];
        // With 10 ops and one shared run of 3 from index 2, the spans are {0, 2}, {5, 10} and
        // three empty {10, 10}.
        if (run.source == 0 || shown.kept[i] != run) continue;
        spans[span++] = OpSpan{from, run.first};
        from = run.first + run.count;
    }
    spans[span] = OpSpan{from, size};
    return spans;
}
