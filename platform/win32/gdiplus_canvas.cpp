#include "platform/win32/gdiplus_canvas.h"

#include <cmath>

using namespace Gdiplus::DllExports;


GdiplusCanvas::GdiplusCanvas(FrameSurface& surface, GdiplusFonts& fonts, ImagePictures& images, TextPictures& texts,
                             Rect clip)
    : surface_(surface), fonts_(fonts), images_(images), texts_(texts), clip_(clip) {
    GdipCreateFromHDC(surface.memoryDc, &graphics_);
    GdipCreateMatrix(&transform_);
    GdipSetTextRenderingHint(graphics_, Gdiplus::TextRenderingHintAntiAlias);
    if (clip.left > 0 || clip.top > 0 || clip.right < FrameWidth || clip.bottom < FrameHeight) {
        GdipSetClipRectI(graphics_, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top,
                         Gdiplus::CombineModeReplace);
    }
    texts_.BeginFrame();
}

GdiplusCanvas::~GdiplusCanvas() {
    Flush();
    GdipDeleteMatrix(transform_);
    GdipDeleteGraphics(graphics_);
}

void GdiplusCanvas::Flush() {
    FlushTextRun();
    SyncBits();
}

void GdiplusCanvas::SyncBits() {
    GdipFlush(graphics_, Gdiplus::FlushIntentionSync);
    GdiFlush();
}

bool GdiplusCanvas::PlainMove(float& dx, float& dy) const {
    Gdiplus::REAL m[6] = {1, 0, 0, 1, 0, 0};
    GdipGetWorldTransform(graphics_, transform_);
    GdipGetMatrixElements(transform_, m);
    dx = m[4];
    dy = m[5];
    return m[0] == 1 && m[1] == 0 && m[2] == 0 && m[3] == 1;
}

void GdiplusCanvas::DrawImage(const SkinImage* image, ImageRect src, ImageRect dst) {
    FlushTextRun();
    if (!image || !image->picture) return;
    float dx = 0, dy = 0;
    if (!PlainMove(dx, dy) || dx != std::floor(dx) || dy != std::floor(dy)) {
        DrawImageDirect(image, src, dst);
        return;
    }
    ImageRect onFrame{dst.x + static_cast<int32_t>(dx), dst.y + static_cast<int32_t>(dy), dst.width, dst.height};
    const Picture& picture = images_.Get(*image, src, onFrame);
    SyncBits();  // what GDI+ has drawn lies under the image
    Composite(picture, 0, 0, Target(), clip_);
}

void GdiplusCanvas::DrawImageDirect(const SkinImage* image, ImageRect src, ImageRect dst) {
    if (image) DrawImagePart(graphics_, *image, src, dst);
}

void GdiplusCanvas::PrependTranslate(float dx, float dy) {
    FlushTextRun();
    GdipTranslateWorldTransform(graphics_, dx, dy, Gdiplus::MatrixOrderPrepend);
}

void GdiplusCanvas::PrependRotate(float degrees) {
    FlushTextRun();
    GdipRotateWorldTransform(graphics_, degrees, Gdiplus::MatrixOrderPrepend);
}

CanvasFont* GdiplusCanvas::MakeFont(std::u16string_view face, int cellHeight, bool bold) {
    return fonts_.Get(surface_.memoryDc, face, cellHeight, bold);
}

void GdiplusCanvas::DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) {
    if (!font) return;
    float dx = 0, dy = 0;
    if (!PlainMove(dx, dy)) {
        FlushTextRun();
        DrawStringDirect(font, text, colour, x, y);
        return;
    }
    if (!run_.empty() && (font != runFont_ || text != runText_)) FlushTextRun();
    if (run_.empty()) {
        runFont_ = font;
        runText_ = text;
    }
    run_.push_back(TextCopy{colour, x + dx, y + dy});
}

void GdiplusCanvas::DrawStringDirect(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) {
    if (font) DrawTextAt(graphics_, *font, text, colour, x, y);
}

void GdiplusCanvas::ReleaseFont(CanvasFont*) {}

void GdiplusCanvas::FlushTextRun() {
    if (run_.empty()) return;
    SyncBits();  // what GDI+ has drawn lies under the text
    texts_.Draw(*runFont_, runText_, run_, Target(), clip_);
    run_.clear();
}
