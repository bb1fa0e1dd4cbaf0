// An exclusive lock on a file, held until the process ends: one copy of the widget per
// user and display. The lock goes with the process, however it ends, so no stale marker
// can stop the next start.
#pragma once
#include <string>

enum class InstanceLock {
    Taken,        // this copy runs; the lock is held until the process ends
    HeldByOther,  // another copy holds it
    Unavailable,  // no lock file could be had: run as the only copy
};

// Tries to take the lock on the file at path without waiting. The file is made if
// missing; it is never opened through a symbolic link, and only a regular file of our
// own counts, since in a shared folder another user could have put either there.
InstanceLock TakeLockFile(const std::string& path);
