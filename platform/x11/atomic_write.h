// Replaces a file's whole content so that a reader, or the next start after a crash
// or power loss, sees either the old file or the new one, never a part.
#pragma once
#include <sys/types.h>

#include <string>
#include <string_view>

// Writes bytes to a temporary file in path's folder, syncs it to disk, renames it
// over path and syncs the folder. Returns an empty string when done, else why it
// failed in one line; the temporary file is gone either way.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t mode);
