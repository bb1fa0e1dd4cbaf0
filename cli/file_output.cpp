#include "cli/file_output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

int ErrnoOr(int fallback) { return errno != 0 ? errno : fallback; }

int SyncToDisk(std::FILE* file) {
#ifdef _WIN32
    return _commit(_fileno(file));
#else
    return fsync(fileno(file));
#endif
}

// Renames temporary over path in one step, replacing a file that is already there.
int ReplaceTarget(const FileTarget& target) {
#ifdef _WIN32
    if (MoveFileExA(target.temporary.c_str(), target.path.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return 0;
    }
    return GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
#else
    return std::rename(target.temporary.c_str(), target.path.c_str()) == 0 ? 0 : ErrnoOr(EIO);
#endif
}

}  // namespace

int OpenFileTarget(FileTarget& target, Output& output) {
    target.temporary = target.path + ".XXXXXX";
    errno = 0;
    int fd = mkstemp(target.temporary.data());
    if (fd < 0) return ErrnoOr(EIO);
#ifndef _WIN32
    mode_t mask = umask(0);  // mkstemp makes the file private; give it the usual mode
    umask(mask);
    fchmod(fd, 0666 & ~mask);
#endif
    output.file = fdopen(fd, "wb");
    if (output.file == nullptr) {
        int error = ErrnoOr(EIO);
        close(fd);
        std::remove(target.temporary.c_str());
        return error;
    }
    return 0;
}

int CommitFileTarget(FileTarget& target, Output& output) {
    errno = 0;
    int error = output.error;
    if (error == 0 && !output.buffer.empty() &&
        std::fwrite(output.buffer.data(), 1, output.buffer.size(), output.file) != output.buffer.size()) {
        error = ErrnoOr(EIO);
    }
    output.buffer.clear();
    if (error == 0 && (std::fflush(output.file) != 0 || SyncToDisk(output.file) != 0)) error = ErrnoOr(EIO);
    if (std::fclose(output.file) != 0 && error == 0) error = ErrnoOr(EIO);
    output.file = nullptr;
    if (error == 0) error = ReplaceTarget(target);
    if (error != 0) std::remove(target.temporary.c_str());
    return error;
}
