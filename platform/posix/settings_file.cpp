#include "platform/posix/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "widget/settings.h"
#include "files/atomic_file.h"

namespace {

// Makes the folder and its missing parents, private to the user as XDG asks.
int MakeFolders(const std::string& folder) {
    for (size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        if (mkdir(folder.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST) return errno;
        if (end == std::string::npos) break;
    }
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) return errno;
    return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
}

}  // namespace

std::string SettingsPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/veshtar/settings.ini";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.config/veshtar/settings.ini";
    return {};
}

SettingsFileRead ReadSettingsFile(const std::string& path) {
    SettingsFileRead read;
    // Non-blocking, so that a FIFO put in the file's place cannot stall the start.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) read.error = errno;
        return read;
    }
    struct stat info{};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        read.error = S_ISREG(info.st_mode) ? errno : EINVAL;  // a folder or a device is no settings file
        close(fd);
        return read;
    }
    read.found = true;
    read.text.resize(MaxSettingsBytes + 1);
    size_t filled = 0;
    while (filled < read.text.size()) {
        const ssize_t got = ::read(fd, read.text.data() + filled, read.text.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) read.error = errno;
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
    }
    read.text.resize(filled);
    close(fd);
    return read;
}

bool IsReadOnlyFile(const std::string& path) {
    struct stat info{};
    if (stat(path.c_str(), &info) != 0) return false;  // no file yet: one is made
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0;
}

int WriteSettingsFile(const std::string& path, std::string_view text) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return EINVAL;
    const std::string folder = path.substr(0, slash);
    if (const int error = MakeFolders(folder)) return error;
    return WriteFileAtomically(path, text);
}
