#include "platform/x11/icon_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& b, size_t at, uint32_t v, bool big) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(big ? v >> (24 - 8 * i) : v >> (8 * i));
}

// The first 33 bytes of a PNG: signature and IHDR (the checks read no further).
Bytes PngHeader(uint32_t width, uint32_t height) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    b.resize(33);
    Put32(b, 16, width, true);
    Put32(b, 20, height, true);
    return b;
}

// A BITMAPINFOHEADER of an ICO entry; its height counts the mask rows too.
Bytes BitmapHeader(int32_t width, int32_t height, uint16_t bits) {
    Bytes b(40);
    Put32(b, 0, 40, false);
    Put32(b, 4, static_cast<uint32_t>(width), false);
    Put32(b, 8, static_cast<uint32_t>(height), false);
    b[12] = 1;
    b[14] = static_cast<uint8_t>(bits);
    return b;
}

// An ICO of the given entries; `shift` moves every entry's offset (past the end, for one case).
Bytes Ico(const std::vector<Bytes>& entries, uint32_t shift = 0) {
    Bytes b = {0, 0, 1, 0, static_cast<uint8_t>(entries.size()), 0};
    uint32_t offset = static_cast<uint32_t>(6 + 16 * entries.size());
    for (const Bytes& e : entries) {
        Bytes entry(16);
        Put32(entry, 8, static_cast<uint32_t>(e.size()), false);
        Put32(entry, 12, offset + shift, false);
        b.insert(b.end(), entry.begin(), entry.end());
        offset += static_cast<uint32_t>(e.size());
    }
    for (const Bytes& e : entries) b.insert(b.end(), e.begin(), e.end());
    return b;
}

Bytes Cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

Bytes Text(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

}  // namespace

TEST(PickIconPicture, AcceptsOnlyPngAndIcoOfModestDeclaredSize) {
    struct Case {
        const char* name;
        Bytes file;
        bool accepted;
    } cases[] = {
        {"png 48 x 48", PngHeader(48, 48), true},
        {"png 512 x 512", PngHeader(512, 512), true},
        {"png 513 wide", PngHeader(513, 16), false},
        {"png 20000 x 20000", PngHeader(20000, 20000), false},
        {"png 0 x 0", PngHeader(0, 0), false},
        {"png cut in its header", Cut(PngHeader(16, 16), 20), false},
        {"empty", {}, false},
        {"svg", Text("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16000\" height=\"16000\"/>"), false},
        {"ico of two bitmaps", Ico({BitmapHeader(16, 32, 32), BitmapHeader(32, 64, 32)}), true},
        {"ico of a png entry", Ico({PngHeader(256, 256)}), true},
        {"ico of a 65535 png entry", Ico({PngHeader(65535, 65535)}), false},
        {"ico with one bad entry of two", Ico({BitmapHeader(16, 32, 32), BitmapHeader(16, 65534, 32)}), false},
        {"ico bitmap of an odd depth", Ico({BitmapHeader(16, 32, 7)}), false},
        {"ico bitmap of negative height", Ico({BitmapHeader(16, -32, 32)}), false},
        {"ico entry past the end", Ico({BitmapHeader(16, 32, 32)}, 1), false},
        {"ico of no entries", Ico({}), false},
        {"ico cut in its directory", Bytes{0, 0, 1, 0, 3, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickIconPicture(c.file).has_value(), c.accepted) << c.name;
    }
}

TEST(PickIconPicture, TakesTheLargestEntryOfAnIco) {
    Bytes file = Ico({BitmapHeader(16, 32, 32), PngHeader(48, 48), BitmapHeader(32, 64, 32)});
    auto picture = PickIconPicture(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind, IconPicture::Kind::Png);
    EXPECT_EQ(picture->bytes.size(), 33u);
    EXPECT_EQ(picture->bytes[0], 0x89);
}

TEST(ReadIconFile, ReadsOnlyRegularFilesUpToTheLimitAndNeverWaits) {
    char folder[] = "/tmp/icon_file_test.XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string dir = folder;
    auto write = [&](const std::string& name, size_t size) {
        std::ofstream(dir + "/" + name, std::ios::binary) << std::string(size, 'x');
        return dir + "/" + name;
    };
    EXPECT_EQ(ReadIconFile(write("small", 100).c_str())->size(), 100u);
    EXPECT_EQ(ReadIconFile(write("limit", MaxIconFileBytes).c_str())->size(), MaxIconFileBytes);
    EXPECT_FALSE(ReadIconFile(write("over", MaxIconFileBytes + 1).c_str()));
    EXPECT_FALSE(ReadIconFile((dir + "/missing").c_str()));
    EXPECT_FALSE(ReadIconFile(dir.c_str()));
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadIconFile(fifo.c_str()));  // returns at once: no writer is waited for
    for (const char* name : {"small", "limit", "over", "fifo"}) std::remove((dir + "/" + name).c_str());
    rmdir(folder);
}
