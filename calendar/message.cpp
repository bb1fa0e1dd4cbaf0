#include "calendar/message.h"

Message Say(const char* pattern, std::initializer_list<std::string_view> values) {
    return Message{{{pattern, std::vector<std::string>(values.begin(), values.end())}}};
}

Message Verbatim(std::string_view text) { return Message{{{"%s", {std::string(text)}}}}; }

Message operator+(Message a, const Message& b) {
    a.pieces.insert(a.pieces.end(), b.pieces.begin(), b.pieces.end());
    return a;
}

std::string English(const Message& message) {
    std::string text;
    for (const Message::Piece& piece : message.pieces) text += Filled(piece.pattern, piece.values);
    return text;
}
