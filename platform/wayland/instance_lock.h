// One widget per user and Wayland session: the running copy holds an flock on a file
// in $XDG_RUNTIME_DIR named after the Wayland display.
#pragma once
#include <string>

#include "platform/posix/lock_file.h"

// The lock file's path for that display name ($WAYLAND_DISPLAY: a socket name, or an
// absolute path), or "" without a usable $XDG_RUNTIME_DIR.
std::string WaylandLockPath(const std::string& displayName);

// Takes the lock, kept until the process ends. Unavailable when there is no runtime
// directory or the file cannot be had: the widget then runs unguarded.
InstanceLock TakeWaylandInstanceLock(const std::string& displayName);
