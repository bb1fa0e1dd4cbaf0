#include "platform/wayland/instance_lock.h"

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
    const std::string folder = LockFolder();
    if (folder.empty()) return {};
    return folder + "/veshtar-widget-wayland-" + FileKey(displayName) + ".lock";
}

InstanceLock TakeWaylandInstanceLock(const std::string& displayName) {
    const std::string path = WaylandLockPath(displayName);
    return path.empty() ? InstanceLock::Unavailable : TakeLockFile(path);
}
