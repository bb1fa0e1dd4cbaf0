/*
 * Finds a translation by binary search in the raw catalogue bytes, without loading or copying
 * them. The header gives the entry count and the places of the two tables, and every read is
 * checked against the size, so a truncated file yields nothing.
 */
#include "platform/launch/message_catalogue.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr uint32_t Magic = 0x950412de;

struct Catalogue {
    std::string_view bytes;

    std::optional<uint32_t> Word(uint64_t at) const {
        // at is 64-bit, so sums of the file's 32-bit values do not wrap before this check.
        if (at + 4 > bytes.size()) return std::nullopt;
        uint32_t word;
        std::memcpy(&word, bytes.data() + at, 4);
        return word;
    }

    // The string of entry index of the table at tableOffset: its length and offset.
    std::optional<std::string_view> String(uint32_t tableOffset, uint32_t index) const {
        const uint64_t entry = tableOffset + uint64_t{index} * 8;
        const std::optional<uint32_t> length = Word(entry);
        const std::optional<uint32_t> offset = Word(entry + 4);
        // The strict bound keeps the byte after the string, its NUL, inside the file: in 100
        // bytes, offset 90 with length 10 is refused and length 9 passes.
        if (!length || !offset || uint64_t{*offset} + *length >= bytes.size()) return std::nullopt;
        return bytes.substr(*offset, *length);
    }
};

}  // namespace

std::optional<std::string_view> LookUpMessage(std::string_view bytes, std::string_view english) {
    const Catalogue catalogue{bytes};
    const std::optional<uint32_t> magic = catalogue.Word(0);
    const std::optional<uint32_t> count = catalogue.Word(8);
    const std::optional<uint32_t> originals = catalogue.Word(12);
    const std::optional<uint32_t> translations = catalogue.Word(16);
    // A missing word compares unequal to Magic too. An empty english would match the catalogue's
    // header entry, so it is refused.
    if (magic != Magic || !count || !originals || !translations || english.empty()) return std::nullopt;
    // msgfmt sorts the originals bytewise, as string_view compares.
    uint32_t low = 0;
    // The entry sought lies in [low, high), which shrinks at each step.
    uint32_t high = *count;
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        const std::optional<std::string_view> original = catalogue.String(*originals, middle);
        if (!original) return std::nullopt;
        const int order = original->compare(english);
        if (order == 0) {
            std::optional<std::string_view> translation = catalogue.String(*translations, middle);
            return translation && !translation->empty() ? translation : std::nullopt;
        }
        if (order < 0) low = middle + 1;
        else high = middle;
    }
    return std::nullopt;
}
