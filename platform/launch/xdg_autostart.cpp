// Start at login through the XDG autostart folder, which the desktop session reads
// at login. Only the one entry named for the widget is ever written or removed.
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "files/atomic_file.h"
#include "platform/launch/autostart.h"
#include "platform/launch/translation.h"
#include "platform/launch/xdg_autostart_entry.h"

namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

// Makes every missing folder of path, as the XDG base directories ask: private to the user.
bool MakeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        struct stat existing;
        bool present = stat(folder.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode);
        if (!present && mkdir(folder.c_str(), 0700) != 0) return false;
        if (slash == std::string::npos) return true;
    }
}

std::string RunningProgram() {
    std::string path(4096, '\0');
    ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) return {};
    path.resize(static_cast<size_t>(length));
    return path;
}

}  // namespace

std::string AutostartEntryPath() {
    // A relative XDG_CONFIG_HOME is invalid and is ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder = config && config[0] == '/' ? config : "";
    if (folder.empty()) {
        std::string home = HomeFolder();
        if (home.empty()) return {};
        folder = home + "/.config";
    }
    return folder + "/autostart/veshtar-widget.desktop";
}

std::string ExecArgument(std::string_view program) {
    std::string argument = "\"";
    for (char c : program) {
        switch (c) {
        case '"': case '`': case '$': argument += '\\'; argument += c; break;
        case '\\': argument += "\\\\\\\\"; break;  // escaped for the quoting, then for the string
        case '%': argument += "%%"; break;
        case '\n': argument += "\\n"; break;
        case '\t': argument += "\\t"; break;
        case '\r': argument += "\\r"; break;
        default: argument += c;
        }
    }
    return argument + "\"";
}

std::string StringValue(std::string_view text) {
    std::string value;
    for (char c : text) {
        switch (c) {
        case '\\': value += "\\\\"; break;
        case '\n': value += "\\n"; break;
        case '\t': value += "\\t"; break;
        case '\r': value += "\\r"; break;
        default: value += c;
        }
    }
    return value;
}

std::string AutostartEntryText(std::string_view program) {
    // TryExec: once the program is gone (the package removed), the session skips
    // the entry rather than failing to start it at every login.
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Veshtar\n"
           "Comment=Desktop almanac widget\n"
           "TryExec=" + StringValue(program) + "\n"
           "Exec=" + ExecArgument(program) + "\n"
           "Icon=veshtar\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::string EnableAutostart() {
    std::string path = AutostartEntryPath();
    if (path.empty()) return std::string(Translated("cannot find the home folder (HOME is not set)"));
    std::string program = RunningProgram();
    if (program.empty()) return Format(Translated("cannot find the running program: %s"), {std::strerror(errno)});
    std::string folder = path.substr(0, path.rfind('/'));
    if (!MakeFolders(folder))
        return Format(Translated("cannot make the folder %s: %s"), {folder, std::strerror(errno)});
    if (const int error = WriteFileAtomically(path, AutostartEntryText(program)))
        return Format(Translated("cannot write %s: %s"), {path, std::strerror(error)});
    return {};
}

std::string DisableAutostart() {
    std::string path = AutostartEntryPath();
    if (path.empty()) return std::string(Translated("cannot find the home folder (HOME is not set)"));
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        return Format(Translated("cannot remove %s: %s"), {path, std::strerror(errno)});
    }
    return {};
}

bool AutostartEnabled() {
    std::string path = AutostartEntryPath();
    std::ifstream entry(path);
    if (path.empty() || !entry) return false;
    // A session skips an entry marked hidden as if it were not there.
    for (std::string line; std::getline(entry, line);) {
        if (line == "Hidden=true") return false;
    }
    return true;
}
