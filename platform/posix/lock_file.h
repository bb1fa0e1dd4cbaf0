// An exclusive lock on a file, held until the process ends: one copy of the widget per
// user and display. The lock goes with the process, however it ends, so no stale marker
// can stop the next start.
#pragma once
#include <string>
#include <string_view>

enum class InstanceLock {
    Taken,        // this copy runs; the lock is held until the process ends
    HeldByOther,  // another copy holds it
    Unavailable,  // no lock could be had: whether another copy runs is not known
};

// The folder the lock files live in: $XDG_RUNTIME_DIR when it is an absolute path, else
// /tmp/veshtar-UID, made private (0700) when missing. Empty when that folder is not a
// directory of this user's that only the user can enter: another user may have made it
// first, to hold or to plant the lock.
std::string LockFolder();

// The lock file of a display, in the lock folder: veshtar-widget-KEY.lock, each character
// of the key that cannot stand in a file name (the path separator among them) made '_'.
// Empty when there is no lock folder.
std::string LockFilePath(std::string_view key);

// Tries to take the lock on the file at path without waiting. The file is made if
// missing; it is never opened through a symbolic link, and only a regular file of our
// own counts. Unavailable for an empty path.
InstanceLock TakeLockFile(const std::string& path);
