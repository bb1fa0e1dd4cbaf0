#include "tests/widget/fakes.h"

float RecordingCanvas::TextAdvance(TextStyle style, std::u16string_view text) {
    float cells = 0;
    for (char16_t c : text) cells += c < 0x100 ? 0.5f : 1.0f;
    return StyleOf(style).cellHeight * cells;
}

Rect RecordingCanvas::TextBounds(const TextOp& op) {
    const int left = static_cast<int>(op.x) - 1;
    const int top = static_cast<int>(op.y) - 1;
    return Rect{left, top, left + static_cast<int>(TextAdvance(op.style, op.text)) + 4,
                top + StyleOf(op.style).cellHeight + 4};
}

std::vector<ImageOp> RecordingCanvas::Images() const {
    std::vector<ImageOp> images;
    for (const DrawOp& op : ops)
        if (const auto* image = std::get_if<ImageOp>(&op)) images.push_back(*image);
    return images;
}

std::vector<DrawnText> RecordingCanvas::Texts() const {
    std::vector<DrawnText> texts;
    for (const DrawOp& op : ops) {
        const auto* text = std::get_if<TextOp>(&op);
        if (!text) continue;
        const TextStyleInfo& info = StyleOf(text->style);
        texts.push_back(DrawnText{text->text, text->x, text->y, info.cellHeight, info.bold, text->colour});
    }
    return texts;
}

std::vector<FillOp> RecordingCanvas::Fills() const {
    std::vector<FillOp> fills;
    for (const DrawOp& op : ops)
        if (const auto* fill = std::get_if<FillOp>(&op)) fills.push_back(*fill);
    return fills;
}

std::optional<DrawnText> RecordingCanvas::FindText(std::u16string_view text) const {
    for (const DrawnText& drawn : Texts())
        if (drawn.text == text) return drawn;
    return std::nullopt;
}

void FakeHost::ClearRecords() {
    frameRequests = 0;
    handCursors = 0;
    repeatTimerStarts = 0;
    captures = 0;
    releases = 0;
    opened.clear();
    windowMoves = 0;
    startPlaceMoves = 0;
    savedSettings.clear();
    notifications.clear();
    savesFail = false;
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
