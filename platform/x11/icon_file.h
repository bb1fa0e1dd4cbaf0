// The checks an icon file passes before anything decodes it. The file comes from the
// current folder, so it is treated as hostile: only a regular file of modest size is
// read, and only PNG and ICO pictures of modest declared size are accepted.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

inline constexpr size_t MaxIconFileBytes = 1 << 20;
inline constexpr uint32_t MaxIconSide = 512;

// The file's bytes, read without blocking on a FIFO or a device; nothing when it is
// missing, not a regular file, or larger than MaxIconFileBytes.
std::optional<std::vector<uint8_t>> ReadIconFile(const char* path);

// The one picture to decode: a whole PNG file, or the largest entry of an ICO file.
struct IconPicture {
    enum class Kind { Png, Bitmap } kind;  // Bitmap: a device-independent bitmap entry of an ICO
    std::span<const uint8_t> bytes;        // the PNG stream, or the bitmap entry's bytes
};

// Checks the headers: a PNG whose width and height are 1 to MaxIconSide, or an ICO
// whose every entry lies within the file and holds a PNG or a bitmap of that size.
// Anything else, SVG and other formats among them, gives nothing.
std::optional<IconPicture> PickIconPicture(std::span<const uint8_t> file);
