#include "widget/draw_list.h"

#include "widget/canvas.h"

Rect ImageBounds(const ImageOp& op) {
    const ImageRect& d = op.dst;
    if (!op.turned) return Rect{d.x, d.y, d.x + d.width, d.y + d.height};
    // (x, y) lands on (pivot.x - y, pivot.y + x).
    return Rect{op.pivot.x - (d.y + d.height), op.pivot.y + d.x, op.pivot.x - d.y, op.pivot.y + d.x + d.width};
}

void ReplayFrame(const DrawList& frame, Canvas& canvas) {
    for (const DrawOp& op : frame.ops) {
        if (const auto* image = std::get_if<ImageOp>(&op)) canvas.DrawImage(*image);
        else if (const auto* text = std::get_if<TextOp>(&op)) canvas.DrawText(*text);
        else canvas.Fill(std::get<FillOp>(op));
    }
}

std::array<OpSpan, 2> SpansToCompare(const DrawList& shown, const DrawList& next) {
    const size_t size = next.ops.size();
    if (next.kept.source == 0 || shown.kept != next.kept) return {OpSpan{0, size}, OpSpan{size, size}};
    return {OpSpan{0, next.kept.first}, OpSpan{next.kept.first + next.kept.count, size}};
}
