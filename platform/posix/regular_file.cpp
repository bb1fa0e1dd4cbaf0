#include "platform/posix/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

std::optional<std::vector<uint8_t>> ReadRegularFile(const char* path, size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO returns at once instead of waiting for a writer.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::vector<uint8_t>> result;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) <= maxBytes) {
        // Room for one byte more than the file holds: a file that grew meanwhile is read
        // on, and refused once it passes maxBytes.
        std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size) + 1);
        size_t filled = 0;
        bool whole = false;
        while (filled <= maxBytes) {
            if (filled == bytes.size()) bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
            const ssize_t got = read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                whole = got == 0;
                break;
            }
            filled += static_cast<size_t>(got);
        }
        if (whole) {
            bytes.resize(filled);
            result = std::move(bytes);
        }
    }
    close(fd);
    return result;
}
