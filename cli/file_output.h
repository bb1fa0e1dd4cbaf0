// Output to a named file that appears only whole: the bytes go to a temporary file in
// the target's folder, which is flushed to the disk and then renamed over the target.
// A failure at any step removes the temporary file and leaves the target as it was.
#pragma once
#include <string>

#include "cli/output.h"

struct FileTarget {
    std::string path;       // the file to make or replace
    std::string temporary;  // beside it, while it is written
};

// Creates the temporary file and points output at it. Returns 0 or the errno.
int OpenFileTarget(FileTarget& target, Output& output);

// Writes out the rest of output, flushes it to the disk, closes the file and renames
// it over the target. Returns 0, or the errno of the first failure (also a failed
// write recorded in output).
int CommitFileTarget(FileTarget& target, Output& output);
