#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "files/atomic_file.h"

namespace {

constexpr int MaxSymlinkHops = 40;   // as the kernel's own limit
constexpr int TemporaryNameTries = 100;

struct Target {
    std::string path;
    bool direct = false;      // no regular file: written in place
    int descriptor = -1;      // /dev/fd/N or /proc/self/fd/N: that descriptor, shared
    bool exists = false;
    struct stat info {};
};

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The descriptor N that /dev/fd/N or /proc/self/fd/N names; -1 for any other path.
int NamedDescriptor(const std::string& path) {
    for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!path.starts_with(prefix) || path.size() == prefix.size() || path.size() > prefix.size() + 9) continue;
        int n = 0;
        for (char c : path.substr(prefix.size())) {
            if (c < '0' || c > '9') return -1;
            n = n * 10 + (c - '0');
        }
        return n;
    }
    return -1;
}

// Follows the path's symlinks one by one, as far as the file they lead to.
int Resolve(const std::string& path, Target& target) {
    std::string current = path;
    for (int hop = 0; hop <= MaxSymlinkHops; ++hop) {
        target.path = current;
        if ((target.descriptor = NamedDescriptor(current)) >= 0 || current.starts_with("/proc/")) {
            target.direct = true;
            return 0;
        }
        if (lstat(current.c_str(), &target.info) != 0) return errno == ENOENT ? 0 : errno;
        if (S_ISLNK(target.info.st_mode)) {
            std::string link(4096, '\0');
            ssize_t length = readlink(current.c_str(), link.data(), link.size());
            if (length < 0) return errno;
            if (static_cast<size_t>(length) == link.size()) return ENAMETOOLONG;
            link.resize(static_cast<size_t>(length));
            current = link.starts_with('/') ? link : FolderOf(current) + "/" + link;
            continue;
        }
        if (S_ISDIR(target.info.st_mode)) return EISDIR;
        target.exists = true;
        target.direct = !S_ISREG(target.info.st_mode);
        return 0;
    }
    return ELOOP;
}

std::string TemporaryName(const std::string& folder) {
    static std::mt19937 random{std::random_device{}()};
    constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = folder + "/.veshtar-";
    for (int i = 0; i < 6; ++i) name += Letters[random() % (sizeof Letters - 1)];
    return name;
}

// A new file with a short name of its own in the folder; the mode 0666 is cut by the
// umask as the system creates it.
int CreateNamedTemporary(const std::string& folder, std::string& name) {
    for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
        name = TemporaryName(folder);
        int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) name.clear();
            return fd;
        }
    }
    name.clear();
    errno = EEXIST;
    return -1;
}

}  // namespace

AtomicFile::~AtomicFile() {
    if (fd_ >= 0) close(fd_);
    if (!committed_ && !temporary_.empty()) unlink(temporary_.c_str());
}

int AtomicFile::Open(const std::string& path) {
    Target target;
    if (int error = Resolve(path, target)) return error;
    target_ = target.path;
    if (target.direct) {
        direct_ = true;
        fd_ = target.descriptor >= 0 ? fcntl(target.descriptor, F_DUPFD_CLOEXEC, 0)
                                     : open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        return fd_ >= 0 ? 0 : errno;
    }
    const std::string folder = FolderOf(target_);
    fd_ = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    unnamed_ = fd_ >= 0;
    if (!unnamed_) {
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
        fd_ = CreateNamedTemporary(folder, temporary_);
        if (fd_ < 0) return errno;
    }
    if (target.exists) {
        // Best effort: only root may give a file away, and a failure changes nothing.
        if (target.info.st_uid != geteuid() || target.info.st_gid != getegid()) {
            [[maybe_unused]] int ignored = fchown(fd_, target.info.st_uid, target.info.st_gid);
        }
        if (fchmod(fd_, target.info.st_mode & 07777) != 0) return errno;
    }
    return 0;
}

int AtomicFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return 0;
}

int AtomicFile::Commit() {
    if (direct_) {
        int result = close(fd_);
        fd_ = -1;
        committed_ = true;
        return result == 0 ? 0 : errno;
    }
    if (fsync(fd_) != 0) return errno;
    if (unnamed_) {
        // The unnamed file gets a short name, then takes the target's place.
        const std::string self = "/proc/self/fd/" + std::to_string(fd_);
        const std::string folder = FolderOf(target_);
        for (int attempt = 0; attempt < TemporaryNameTries && temporary_.empty(); ++attempt) {
            std::string name = TemporaryName(folder);
            if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                temporary_ = name;
            } else if (errno != EEXIST) {
                return errno;
            }
        }
        if (temporary_.empty()) return EEXIST;
    }
    if (close(fd_) != 0) {
        fd_ = -1;
        return errno;
    }
    fd_ = -1;
    if (rename(temporary_.c_str(), target_.c_str()) != 0) return errno;
    committed_ = true;
    return 0;
}
