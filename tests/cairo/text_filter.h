// A canvas in front of another that passes on only part of a frame, so that a test
// can draw a frame without one of its texts, or one text alone, or its shadow alone.
// Each text of the frame is one shadowed text: its grey shadow copies, then its top
// copy. Texts are numbered in drawing order from 0.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/canvas.h"

// What one shadowed text drew: its top copy.
struct FrameText {
    std::u16string text;
    Argb colour;
    int size;  // the font's cell height
    float x, y;
};

class TextFilter final : public Canvas {
public:
    enum class Pass {
        everything,     // the whole frame: only records the texts
        allButText,     // the frame without the chosen text and its shadow
        textAlone,      // nothing but the chosen text's top copy
        shadowAlone,    // nothing but the chosen text's shadow copies
    };

    TextFilter(Canvas& target, Pass pass, size_t chosen = 0) : target_(target), pass_(pass), chosen_(chosen) {}

    void DrawImage(const SkinImage* image, ImageRect src, ImageRect dst) override;
    void PrependTranslate(float dx, float dy) override;
    void PrependRotate(float degrees) override;
    CanvasFont* MakeFont(std::u16string_view face, int cellHeight, bool bold) override;
    void DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) override;
    void ReleaseFont(CanvasFont* font) override;

    const std::vector<FrameText>& Texts() const { return texts_; }

private:
    Canvas& target_;
    Pass pass_;
    size_t chosen_;
    std::vector<FrameText> texts_;
    std::map<const CanvasFont*, int> sizes_;
};
