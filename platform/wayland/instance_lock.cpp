#include "platform/wayland/instance_lock.h"

std::string WaylandLockPath(const std::string& displayName) {
    return LockFilePath("wayland-" + (displayName.empty() ? std::string("wayland-0") : displayName));
}

InstanceLock TakeWaylandInstanceLock(const std::string& displayName) {
    return TakeLockFile(WaylandLockPath(displayName));
}
