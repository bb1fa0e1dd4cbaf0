// A message for the user, made by a layer that knows no catalogue: pieces of English,
// each a pattern with a "%s" for each of its values. The program that prints it puts
// each pattern into the user's language first and then fills in the values, so that a
// path, a number or a piece of a file is never looked up.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct Message {
    struct Piece {
        std::string_view pattern;  // a literal: English, or "%s" for a value alone
        std::vector<std::string> values;
    };
    std::vector<Piece> pieces;

    bool Empty() const { return pieces.empty(); }
};

// A message of the catalogue: pattern is a literal, and the catalogue's scan looks for
// the calls of Say.
Message Say(const char* pattern, std::initializer_list<std::string_view> values = {});

// A value that is printed as it is, such as a path.
Message Verbatim(std::string_view text);

// a, then b.
Message operator+(Message a, const Message& b);

// pattern with each "%s" replaced by the next of values, in order, and each "%N$s" by
// the Nth value (from 1), so that a translation can put them in its own order.
template <typename Values>
std::string Filled(std::string_view pattern, const Values& values) {
    std::string text;
    auto next = std::begin(values);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next != std::end(values)) {
            text += *next++;
            ++i;
        } else if (pattern[i] == '%' && i + 3 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9' &&
                   pattern[i + 2] == '$' && pattern[i + 3] == 's' && size_t(pattern[i + 1] - '0') <= std::size(values)) {
            text += *(std::begin(values) + (pattern[i + 1] - '1'));
            i += 3;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// The message in English.
std::string English(const Message& message);
