#include "tests/cairo/text_filter.h"

namespace {

constexpr Argb ShadowGrey = 0xFF505050;  // every text's shadow copies are drawn in it

}  // namespace

void TextFilter::DrawImage(const SkinImage* image, ImageRect src, ImageRect dst) {
    if (pass_ == Pass::everything || pass_ == Pass::allButText) target_.DrawImage(image, src, dst);
}

// Transforms always pass: they place what follows, drawn or not.
void TextFilter::PrependTranslate(float dx, float dy) { target_.PrependTranslate(dx, dy); }

void TextFilter::PrependRotate(float degrees) { target_.PrependRotate(degrees); }

CanvasFont* TextFilter::MakeFont(std::u16string_view face, int cellHeight, bool bold) {
    CanvasFont* font = target_.MakeFont(face, cellHeight, bold);
    sizes_[font] = cellHeight;
    return font;
}

void TextFilter::DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) {
    const size_t index = texts_.size();  // the text this copy belongs to
    const bool shadow = colour == ShadowGrey;
    bool draw = false;
    switch (pass_) {
    case Pass::everything: draw = true; break;
    case Pass::allButText: draw = index != chosen_; break;
    case Pass::textAlone: draw = index == chosen_ && !shadow; break;
    case Pass::shadowAlone: draw = index == chosen_ && shadow; break;
    }
    if (draw) target_.DrawString(font, text, colour, x, y);
    if (!shadow) texts_.push_back(FrameText{std::u16string(text), colour, sizes_[font], x, y});
}

void TextFilter::ReleaseFont(CanvasFont* font) { target_.ReleaseFont(font); }
