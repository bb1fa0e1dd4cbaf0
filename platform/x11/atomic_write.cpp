#include "platform/x11/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

std::string Failure(std::string_view what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// The rename is durable only once the folder's entry is on disk.
void SyncFolder(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

std::string WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t mode) {
    std::string pattern = path + ".XXXXXX";  // no longer ends in the file's own suffix
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Failure("cannot create a file beside", path);
    std::string written(temporary.data());

    std::string failure;
    if (fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || fsync(fd) != 0) failure = Failure("cannot write", written);
    if (close(fd) != 0 && failure.empty()) failure = Failure("cannot write", written);
    if (failure.empty() && rename(written.c_str(), path.c_str()) != 0) failure = Failure("cannot replace", path);
    if (!failure.empty()) {
        unlink(written.c_str());
        return failure;
    }
    SyncFolder(path);
    return {};
}
