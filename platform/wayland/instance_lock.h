// One widget per user and Wayland session: the running copy holds an flock on a file
// in the lock folder ($XDG_RUNTIME_DIR, else the private /tmp/veshtar-UID) named after
// the Wayland display.
#pragma once
#include <string>

#include "platform/posix/lock_file.h"

// The lock file's path for that display name ($WAYLAND_DISPLAY: a socket name, or an
// absolute path), or "" without a lock folder.
std::string WaylandLockPath(const std::string& displayName);

// Takes the lock, kept until the process ends. Unavailable when there is no lock folder
// or the file cannot be had.
InstanceLock TakeWaylandInstanceLock(const std::string& displayName);
