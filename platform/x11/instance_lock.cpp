#include "platform/x11/instance_lock.h"

namespace {

// The display part of the name: the screen suffix dropped, and every character that
// cannot stand in a file name replaced.
std::string DisplayKey(const std::string& displayName) {
    std::string key = displayName;
    size_t colon = key.rfind(':');
    if (size_t dot = key.find('.', colon == std::string::npos ? 0 : colon); colon != std::string::npos &&
                                                                            dot != std::string::npos) {
        key.erase(dot);
    }
    for (char& c : key) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' ||
                     c == '.' || c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return key;
}

}  // namespace

std::string InstanceLockPath(const std::string& displayName) {
    const std::string folder = LockFolder();
    if (folder.empty()) return {};
    return folder + "/veshtar-widget-" + DisplayKey(displayName) + ".lock";
}

InstanceLock TakeInstanceLock(const std::string& displayName) {
    const std::string path = InstanceLockPath(displayName);
    return path.empty() ? InstanceLock::Unavailable : TakeLockFile(path);
}
