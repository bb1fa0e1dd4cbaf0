#include "tests/widget/fakes.h"

void RecordingCanvas::DrawImage(const SkinImage* image, ImageRect src, ImageRect dst) {
    CanvasOp op;
    op.kind = CanvasOp::Image;
    op.image = image;
    op.src = src;
    op.dst = dst;
    ops.push_back(op);
}

void RecordingCanvas::PrependTranslate(float dx, float dy) {
    CanvasOp op;
    op.kind = CanvasOp::Translate;
    op.a = dx;
    op.b = dy;
    ops.push_back(op);
}

void RecordingCanvas::PrependRotate(float degrees) {
    CanvasOp op;
    op.kind = CanvasOp::Rotate;
    op.a = degrees;
    ops.push_back(op);
}

CanvasFont* RecordingCanvas::MakeFont(std::u16string_view face, int cellHeight, bool bold) {
    CanvasFont* font = nullptr;
    if (!failFonts) font = &fonts_.emplace_back(CanvasFont{std::u16string(face), cellHeight, bold});
    CanvasOp op;
    op.kind = CanvasOp::MakeFont;
    op.font = font;
    ops.push_back(op);
    return font;
}

void RecordingCanvas::DrawString(CanvasFont* font, std::u16string_view text, Argb colour, float x, float y) {
    CanvasOp op;
    op.kind = CanvasOp::String;
    op.font = font;
    op.text = std::u16string(text);
    op.colour = colour;
    op.a = x;
    op.b = y;
    ops.push_back(op);
}

void RecordingCanvas::ReleaseFont(CanvasFont* font) {
    CanvasOp op;
    op.kind = CanvasOp::ReleaseFont;
    op.font = font;
    ops.push_back(op);
}

std::vector<CanvasOp> RecordingCanvas::Images() const {
    std::vector<CanvasOp> images;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::Image) images.push_back(op);
    return images;
}

std::vector<DrawnText> RecordingCanvas::Texts() const {
    std::vector<DrawnText> texts;
    for (const CanvasOp& op : ops) {
        if (op.kind != CanvasOp::String || op.colour == 0xFF505050 || !op.font) continue;
        texts.push_back(DrawnText{op.text, op.a, op.b, op.font->cellHeight, op.font->bold, op.colour});
    }
    return texts;
}

std::optional<DrawnText> RecordingCanvas::FindText(std::u16string_view text) const {
    for (const DrawnText& drawn : Texts())
        if (drawn.text == text) return drawn;
    return std::nullopt;
}

SkinImage* FakeHost::LoadPngResource(int id) {
    if (missingImages.count(id)) return nullptr;
    return &images_.emplace_back(SkinImage{id});
}

void FakeHost::ClearRecords() {
    invalidated.clear();
    renders = 0;
    handCursors = 0;
    repeatTimerStarts = 0;
    captures = 0;
    releases = 0;
    opened.clear();
    windowMoves = 0;
}

std::string Utf8(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {  // the widget's texts lie in the basic plane
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}
