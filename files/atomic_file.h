// Writing a file so that its readers see the old content or the new content whole,
// never a part: the bytes go to a temporary file in the same folder, which takes the
// file's place at Commit. Serves every file the programs write.
//
// - A symlink is followed: its target is replaced and the link stays.
// - An existing file keeps its permission bits (and, where allowed, its owner).
// - A target that is no regular file (a FIFO, a character device, /dev/stdout) is
//   written directly: it cannot be replaced, and what it leads to is the point.
// - The temporary file is unnamed (O_TMPFILE) where the file system allows, so that a
//   kill during writing leaves nothing behind; else it has a short name of its own,
//   so that a target name of the longest length still works, removed on every error.
// - The process umask is never changed: the mode of a new file comes from the
//   system applying it, not from reading it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();  // an uncommitted file is discarded; the target stays as it was

    // Each returns 0 or an errno value. After a failure, only the destructor is left.
    int Open(const std::string& path);
    int Write(std::string_view bytes);
    int Commit();

private:
    std::string target_;     // the file replaced: the path with its symlinks followed
    std::string temporary_;  // the named temporary file, empty while there is none
    bool direct_ = false;    // writing into the target itself
    bool unnamed_ = false;   // an O_TMPFILE file, given a name only at Commit
    bool committed_ = false;
#ifdef _WIN32
    void* handle_ = nullptr;
    bool targetExists_ = false;
#else
    int fd_ = -1;
#endif
};

// Writes bytes as path's new content through an AtomicFile; 0 or an errno value.
int WriteFileAtomically(const std::string& path, std::string_view bytes);
