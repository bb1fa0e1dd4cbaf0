#include "platform/wayland/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// Every character that cannot stand in a file name, the path separator included,
// becomes '_'.
std::string FileKey(const std::string& displayName) {
    std::string key = displayName.empty() ? "wayland-0" : displayName;
    for (char& c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.';
        if (!plain) c = '_';
    }
    return key;
}

}  // namespace

std::string WaylandLockPath(const std::string& displayName) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return "";
    return std::string(runtime) + "/veshtar-widget-wayland-" + FileKey(displayName) + ".lock";
}

InstanceLock TakeWaylandInstanceLock(const std::string& displayName) {
    const std::string path = WaylandLockPath(displayName);
    if (path.empty()) return InstanceLock::Unavailable;
    // Never through a symbolic link, and only a regular file of our own.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0) return InstanceLock::Unavailable;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != getuid()) {
        close(fd);
        return InstanceLock::Unavailable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return InstanceLock::Taken;  // the descriptor stays open, and the lock
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    return held ? InstanceLock::HeldByOther : InstanceLock::Unavailable;
}
