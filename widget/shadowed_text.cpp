/*
 * Builds text ops that hold their own copy of the string, so the caller's view need not outlive
 * the call; the Draw functions append theirs to the frame, while GlassText returns its op.
 */
#include "widget/draw_list.h"
#include "widget/panels.h"

void DrawShadowedText(DrawList& frame, TextStyle style, std::u16string_view text, uint32_t colour, float x, float y) {
    // The colour's top byte is replaced by full opacity: 0x12345678 becomes 0xFF345678.
    frame.ops.push_back(TextOp{style, std::u16string(text), 0xFF000000u | (colour & 0x00FFFFFFu), x, y});
}

TextOp GlassText(TextStyle style, std::u16string_view text, uint32_t colour, float x, float y) {
    return TextOp{style, std::u16string(text), 0xFF000000u | (colour & 0x00FFFFFFu), x, y, false};
}

void DrawGlassText(DrawList& frame, TextStyle style, std::u16string_view text, uint32_t colour, float x, float y) {
    frame.ops.push_back(GlassText(style, text, colour, x, y));
}
