#include "ui/canvas.h"
#include "ui/frame.h"

namespace {

constexpr Argb ShadowColour = 0xFF505050;
// Four grey copies, each a little further right and down, give the soft shadow.
constexpr double ShadowOffsets[] = {0.6, 0.8, 1.0, 1.2};

}  // namespace

void DrawShadowedText(bool bold, Canvas& frame, std::u16string_view text, int size, uint32_t colour,
                      float x, float y) {
    CanvasFont* font = frame.MakeFont(u"黑体", size, bold);
    for (double offset : ShadowOffsets) {
        frame.DrawString(font, text, ShadowColour, static_cast<float>(x + offset),
                         static_cast<float>(y + offset));
    }
    frame.DrawString(font, text, 0xFF000000u | (colour & 0x00FFFFFFu), x, y);
    if (font) frame.ReleaseFont(font);
}
