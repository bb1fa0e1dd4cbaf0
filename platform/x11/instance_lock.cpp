#include "platform/x11/instance_lock.h"

std::string InstanceLockPath(const std::string& displayName) {
    std::string key = displayName;
    if (const size_t colon = key.rfind(':'); colon != std::string::npos) {
        if (const size_t dot = key.find('.', colon); dot != std::string::npos) key.erase(dot);  // the screen
    }
    return LockFilePath(key);
}

InstanceLock TakeInstanceLock(const std::string& displayName) {
    return TakeLockFile(InstanceLockPath(displayName));
}
