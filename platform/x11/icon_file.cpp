#include "platform/x11/icon_file.h"

#include <cstring>

#include "platform/posix/regular_file.h"

namespace {

constexpr uint8_t PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t PngHeaderEnd = 24;      // signature, IHDR length and type, width, height
constexpr size_t IcoHeaderSize = 6;      // reserved 0, type 1, entry count
constexpr size_t IcoEntrySize = 16;
constexpr size_t BitmapHeaderSize = 40;  // BITMAPINFOHEADER

uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
uint32_t LittleEndian32(const uint8_t* p) {
    return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
}
uint16_t LittleEndian16(const uint8_t* p) {
    return static_cast<uint16_t>(p[1] << 8 | p[0]);
}

bool SideFits(uint32_t side) {
    return side >= 1 && side <= MaxIconSide;
}

bool IsPng(std::span<const uint8_t> bytes) {
    return bytes.size() >= sizeof(PngSignature) && std::memcmp(bytes.data(), PngSignature, sizeof(PngSignature)) == 0;
}

// The declared size of a PNG stream, from its IHDR chunk; 0 x 0 when the header is bad.
uint64_t PngArea(std::span<const uint8_t> bytes) {
    if (bytes.size() < PngHeaderEnd || !IsPng(bytes) || BigEndian32(&bytes[8]) != 13 ||
        std::memcmp(&bytes[12], "IHDR", 4) != 0)
        return 0;
    uint32_t width = BigEndian32(&bytes[16]), height = BigEndian32(&bytes[20]);
    return SideFits(width) && SideFits(height) ? uint64_t{width} * height : 0;
}

// The declared size of an ICO bitmap entry; its height counts the colour rows and the
// mask rows, twice the picture's height.
uint64_t BitmapArea(std::span<const uint8_t> bytes) {
    if (bytes.size() < BitmapHeaderSize || LittleEndian32(&bytes[0]) < BitmapHeaderSize) return 0;
    int32_t width = static_cast<int32_t>(LittleEndian32(&bytes[4]));
    int32_t height = static_cast<int32_t>(LittleEndian32(&bytes[8]));
    uint16_t bits = LittleEndian16(&bytes[14]);
    bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!knownDepth || width <= 0 || height <= 0 || height % 2 != 0) return 0;
    uint32_t side = static_cast<uint32_t>(width), rows = static_cast<uint32_t>(height) / 2;
    return SideFits(side) && SideFits(rows) ? uint64_t{side} * rows : 0;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadIconFile(const char* path) { return ReadRegularFile(path, MaxIconFileBytes); }

std::optional<IconPicture> PickIconPicture(std::span<const uint8_t> file) {
    if (IsPng(file)) {
        if (PngArea(file) == 0) return std::nullopt;
        return IconPicture{IconPicture::Kind::Png, file};
    }
    if (file.size() < IcoHeaderSize || LittleEndian16(&file[0]) != 0 || LittleEndian16(&file[2]) != 1)
        return std::nullopt;
    const size_t count = LittleEndian16(&file[4]);
    if (count == 0 || file.size() < IcoHeaderSize + count * IcoEntrySize) return std::nullopt;
    std::optional<IconPicture> largest;
    uint64_t largestArea = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* entry = &file[IcoHeaderSize + i * IcoEntrySize];
        const uint32_t size = LittleEndian32(entry + 8), offset = LittleEndian32(entry + 12);
        if (offset > file.size() || size > file.size() - offset) return std::nullopt;
        const std::span<const uint8_t> bytes = file.subspan(offset, size);
        const bool png = IsPng(bytes);
        const uint64_t area = png ? PngArea(bytes) : BitmapArea(bytes);
        if (area == 0) return std::nullopt;  // one bad entry condemns the file
        if (area > largestArea) {
            largestArea = area;
            largest = IconPicture{png ? IconPicture::Kind::Png : IconPicture::Kind::Bitmap, bytes};
        }
    }
    return largest;
}
