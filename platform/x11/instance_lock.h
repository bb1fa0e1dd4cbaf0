// One copy per user and display, decided before any window exists: the running copy
// holds an exclusive flock on a file named after the display in the lock folder
// (XDG_RUNTIME_DIR, else the private /tmp/veshtar-UID). The lock goes with the process,
// however it ends, so no stale marker can stop the next start.
#pragma once
#include <string>

#include "platform/posix/lock_file.h"

// The lock file's path for a display name such as ":0", "localhost:10.2" (the screen
// number is dropped: one copy serves the whole display); empty without a lock folder.
std::string InstanceLockPath(const std::string& displayName);
// Tries to take the lock without waiting.
InstanceLock TakeInstanceLock(const std::string& displayName);
