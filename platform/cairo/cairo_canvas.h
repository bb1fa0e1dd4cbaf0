// The frame canvas on Cairo: draws onto a premultiplied ARGB32 image surface of the
// frame's size, which it clears to fully transparent first.
#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "platform/cairo/text_runs.h"
#include "ui/canvas.h"

// A new 330 x 455 ARGB32 surface, fully transparent. The caller destroys it.
cairo_surface_t* CreateFrameSurface();

class CairoCanvas final : public Canvas {
public:
    explicit CairoCanvas(cairo_surface_t* target);
    ~CairoCanvas() override;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    void DrawImage(const SkinImage* image, ImageRect src, ImageRect dst) override;
    void PrependTranslate(float dx, float dy) override;
    void PrependRotate(float degrees) override;
    // Fonts are kept for the whole process; releasing one does nothing.
    CanvasFont* MakeFont(std::u16string_view face, int cellHeight, bool bold) override;
    void DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) override;
    void ReleaseFont(CanvasFont* font) override;

private:
    void FlushTextRun();

    cairo_t* cr_;
    // Copies of one string drawn one after the other (a text and its shadow) wait
    // here, to be composited together when anything else is drawn.
    const CanvasFont* runFont_ = nullptr;
    std::u16string runText_;
    std::vector<TextDraw> run_;
};
